/*
 * Holds the geometry work behind meshes: appending transformed, tinted triangles to a buffer,
 * checking a mesh's data when it is made, and joining several parts into one mesh. Combine runs
 * each part through Append and hands the result to the constructor, which checks the indices and
 * measures the bounds. Append and the batching code share Mirrors, so that they agree on which
 * transforms turn triangles inside out.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include <glm/matrix.hpp>

namespace Engine {
namespace {

/// Unlike `==`, tells 0 from -0, which may turn out differently.
bool SameBits(const Vec3& a, const Vec3& b) {
    const auto bits = [](const Vec3& v) {
        return std::array{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                          std::bit_cast<std::uint32_t>(v.z)};
    };
    return bits(a) == bits(b);
}

} // namespace

void MeshData::Append(const MeshData& other, const Mat4& transform, const Color& tint) {
    const Vec3 x(transform[0]);
    const Vec3 y(transform[1]);
    const Vec3 z(transform[2]);
    const Vec3 origin(transform[3]);
    // A mirroring transform has a negative determinant, which would point the cofactor normals
    // inwards; the factor -1 below undoes that.
    const bool mirrors = Mirrors(transform);
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened mesh too.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);
    const auto turned = [&](const Vec3& normal) {
        const Vec3 turnedNormal = turn * normal;
        const float squared = glm::dot(turnedNormal, turnedNormal);
        // A normal can vanish when the mesh is flattened: with y scaled to 0, (1, 0, 0) turns to
        // zero and is kept as it was, while (0, 1, 0) stays upright.
        return squared > 0.0f ? turnedNormal * glm::inversesqrt(squared) : normal;
    };
    const bool tinted = tint != kWhite;

    const std::size_t firstVertex = vertices.size();
    const std::size_t vertexCount = other.vertices.size();
    vertices.resize(firstVertex + vertexCount);
    // Neighbouring vertices mostly share their normal and their colour, which cost the most to work out.
    Vec3 normalIn;
    Vec3 normalOut;
    Color32 colorIn;
    Color32 colorOut;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Vertex vertex = other.vertices[i];
        vertex.position = x * vertex.position.x + y * vertex.position.y + z * vertex.position.z + origin;
        // The first vertex is always worked out, since there is no earlier result to reuse.
        if (i == 0 || !SameBits(vertex.normal, normalIn)) {
            normalIn = vertex.normal;
            normalOut = turned(vertex.normal);
        }
        vertex.normal = normalOut;
        if (tinted) {
            if (i == 0 || vertex.color != colorIn) {
                colorIn = vertex.color;
                colorOut = vertex.color.ToColor() * tint;
            }
            vertex.color = colorOut;
        }
        vertices[firstVertex + i] = vertex;
    }

    const std::size_t firstIndex = indices.size();
    const std::size_t indexCount = other.indices.size();
    indices.resize(firstIndex + indexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        // Reading the list backwards reverses each triangle's winding, so mirrored faces still
        // look outwards. Indices 0, 1, 2 appended after 10 vertices become 12, 11, 10 when
        // mirrored.
        indices[firstIndex + i] = other.indices[mirrors ? indexCount - 1 - i : i] + firstVertex;
    }
}

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    const auto exists = [&](std::uint32_t index) { return index < _data.vertices.size(); };
    // An empty mesh passes: it has no index to check, and its bounds stay as they began.
    if (_data.indices.size() % 3 != 0 || !std::ranges::all_of(_data.indices, exists)) {
        throw std::invalid_argument("A mesh's indices must make whole triangles of its own vertices");
    }
    for (const Vertex& vertex : _data.vertices) {
        _bounds.Include(vertex.position);
    }
}

MeshPtr Mesh::Combine(std::span<const MeshPart> parts) {
    MeshData combined;
    for (const MeshPart& part : parts) {
        // Parts without a mesh are skipped, so the result may have no triangles at all.
        if (part.mesh) {
            combined.Append(part.mesh->Data(), part.transform, part.tint);
        }
    }
    return Create(std::move(combined));
}

// Scaling by -1 along one axis mirrors, along two it is a rotation and does not. A flattened
// transform has determinant 0 and counts as not mirroring.
bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0.0f;
}

} // namespace Engine
