#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace Engine {

/// Puts small meshes into a frame's merged triangles, and keeps what each part came to in the world for the next
/// frame: a part that has not moved or changed its colour since is copied from there rather than transformed again.
class MergedCopies {
public:
    /// Takes over the triangles that the frame before merged into `merged`, and leaves it empty for this frame.
    void Begin(MeshData& merged);
    /// Adds the part in world space to `merged`, exactly as `MeshData::Append` does.
    void Append(MeshData& merged, const MeshPart& part);

private:
    /// A part's transform and tint, bit for bit: values that compare equal may still round apart, as 0 and -0 do.
    using Bits = std::array<std::uint32_t, 20>;

    struct Copy {
        /// Held on to, so that no other mesh can take its place in memory.
        MeshPtr mesh;
        Bits bits;
        DrawRange vertices;
        DrawRange indices;
    };

    const Copy* Find(const MeshPtr& mesh, const Bits& bits, std::uint64_t key) const;

    MeshData _before;
    std::vector<Copy> _copiesBefore;
    /// The key of each of `_copiesBefore` and where it stands there, in order.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> _keysBefore;
    std::vector<Copy> _copies;
};

} // namespace Engine
