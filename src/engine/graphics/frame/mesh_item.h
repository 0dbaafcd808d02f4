#pragma once

#include <glm/matrix.hpp>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// A mesh that wants to be in a frame.
struct MeshItem {
    /// The mesh, its local-to-world matrix and its colour.
    MeshPart part;
    Shading shading;
    bool castsShadows = true;
};

inline MeshInstance ToInstance(const MeshPart& part) {
    const Mat4 rows = glm::transpose(part.transform);
    return {{rows[0], rows[1], rows[2]}, part.tint};
}

/// The instance that every draw list starts with: it leaves a mesh as it is.
inline constexpr DrawRange kPlainInstance{0, 1};

/// The run from `first` to the present end of `elements`.
DrawRange RangeFrom(std::size_t first, const auto& elements) {
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(elements.size() - first)};
}

} // namespace Engine
