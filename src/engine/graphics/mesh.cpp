#include "engine/graphics/mesh.h"

#include <algorithm>
#include <stdexcept>

#include <glm/matrix.hpp>

namespace Engine {

void MeshData::Append(const MeshData& other, const Mat4& transform, const Color& tint) {
    const Vec3 x(transform[0]);
    const Vec3 y(transform[1]);
    const Vec3 z(transform[2]);
    const Vec3 origin(transform[3]);
    const bool mirrors = Mirrors(transform);
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened mesh too.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);
    const bool tinted = tint != kWhite;

    const std::size_t firstVertex = vertices.size();
    const std::size_t vertexCount = other.vertices.size();
    vertices.resize(firstVertex + vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Vertex vertex = other.vertices[i];
        vertex.position = x * vertex.position.x + y * vertex.position.y + z * vertex.position.z + origin;
        const Vec3 normal = turn * vertex.normal;
        if (const float squared = glm::dot(normal, normal); squared > 0.0f) {
            vertex.normal = normal * glm::inversesqrt(squared);
        }
        if (tinted) {
            vertex.color = vertex.color.ToColor() * tint;
        }
        vertices[firstVertex + i] = vertex;
    }

    const std::size_t firstIndex = indices.size();
    const std::size_t indexCount = other.indices.size();
    indices.resize(firstIndex + indexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        indices[firstIndex + i] = other.indices[mirrors ? indexCount - 1 - i : i] + firstVertex;
    }
}

Mesh::Mesh(MeshData data) : _data(std::move(data)) {
    const auto exists = [&](std::uint32_t index) { return index < _data.vertices.size(); };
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
        if (part.mesh) {
            combined.Append(part.mesh->Data(), part.transform, part.tint);
        }
    }
    return Create(std::move(combined));
}

bool Mirrors(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0.0f;
}

} // namespace Engine
