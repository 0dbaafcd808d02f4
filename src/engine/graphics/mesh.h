#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/math.h"
#include "engine/graphics/color32.h"

namespace Engine {

/// A corner of a mesh's triangles. Its colour is multiplied by the material's.
struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Color32 color;
    Vec2 uv{0.0f};
};

/// Triangles being put together. A triangle (a, b, c) is clockwise seen from its front, which is the side that
/// cross(b - a, c - a) points to.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a moved and tinted copy of `other`. Normals and front sides stay right under any scale, mirrors included.
    void Append(const MeshData& other, const Mat4& transform = Mat4(1.0f), const Color& tint = kWhite);
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// One source of `Mesh::Combine`.
struct MeshPart {
    MeshPtr mesh;
    Mat4 transform{1.0f};
    Color tint = kWhite;

    bool operator==(const MeshPart&) const = default;
};

/// Finished triangles. A mesh never changes, so any number of renderers share it, and those that do draw together.
class Mesh {
public:
    /// Throws `std::invalid_argument` unless the indices make whole triangles of existing vertices.
    explicit Mesh(MeshData data);

    static MeshPtr Create(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }
    /// One mesh that looks like all the parts together; parts without a mesh are skipped.
    static MeshPtr Combine(std::span<const MeshPart> parts);

    const MeshData& Data() const { return _data; }
    /// The box around the vertices, in the mesh's own space.
    const Bounds& LocalBounds() const { return _bounds; }
    std::size_t TriangleCount() const { return _data.indices.size() / 3; }

private:
    MeshData _data;
    Bounds _bounds;
};

/// Whether `transform` turns a mesh inside out, as a negative scale on one axis does.
bool Mirrors(const Mat4& transform);

} // namespace Engine
