/*
 * Stores triangles as indices into vertices with a position, normal and colour, and derives new
 * models from existing ones. The transforms work on a copy, so chained calls apply from left to
 * right, and a turn after a move also swings the model round the origin. AddVertex and AddTriangle
 * put in the geometry, with corners wound to agree with the normals, and later steps preserve that
 * winding.
 */
#include "apps/common/models/model.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Game {
namespace {

/// Twice the area, in square metres, under which a triangle counts as a line.
constexpr float kNoArea = 1e-8f;

Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a);
}

} // namespace

Model::Model(std::initializer_list<Model> parts) {
    for (const Model& part : parts) {
        *this += part;
    }
}

Model& Model::operator+=(const Model& part) {
    // Taken before the insert, since the part's indices count from its own first vertex: after 10
    // existing vertices, its index 2 becomes 12.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), part._vertices.begin(), part._vertices.end());
    for (const std::uint32_t index : part._indices) {
        _indices.push_back(first + index);
    }
    return *this;
}

Model Model::At(Vec3 offset) const {
    Model moved = *this;
    for (Vertex& vertex : moved._vertices) {
        vertex.position += offset;
    }
    return moved;
}

Model Model::Turn(float x, float y, float z) const {
    const Quat rotation = Euler({x, y, z});
    Model turned = *this;
    for (Vertex& vertex : turned._vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return turned;
}

Model Model::Scale(float x, float y, float z) const {
    const Vec3 factors{x, y, z};
    Model scaled = *this;
    for (Vertex& vertex : scaled._vertices) {
        vertex.position *= factors;
        // Dividing keeps normals perpendicular to a stretched surface. Halving y takes {0.71,
        // 0.71, 0} to about {0.45, 0.89, 0}. No factor may be zero.
        vertex.normal = glm::normalize(vertex.normal / factors);
    }
    // An odd number of negative factors mirrors the model and reverses its winding; swapping two
    // corners of each triangle restores it. Two negative factors amount to a half turn and need no
    // swap.
    if (x * y * z < 0) {
        for (std::size_t i = 0; i < _indices.size(); i += 3) {
            std::swap(scaled._indices[i], scaled._indices[i + 1]);
        }
    }
    return scaled;
}

Model Model::Pair() const {
    // The mirror plane is x = 0, so a part has to be moved off centre before it is paired.
    return {*this, Scale(-1, 1, 1)};
}

Model Model::Ring(int count) const {
    Model ring;
    for (int i = 0; i < count; ++i) {
        ring += Turn(0, 360.0f * i / count, 0);
    }
    return ring;
}

Model Model::Row(int count, Vec3 step) const {
    Model row;
    for (int i = 0; i < count; ++i) {
        // Centres the row on the model's own place: three copies stand at -1, 0 and 1 steps, four
        // at -1.5, -0.5, 0.5 and 1.5.
        row += At(step * (i - (count - 1) / 2.0f));
    }
    return row;
}

Model Model::Fade(Color bottom) const {
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : _vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    Model faded = *this;
    // A flat or empty model has no height to divide by and keeps its colours.
    if (high > low) {
        for (Vertex& vertex : faded._vertices) {
            vertex.color = Lerp(bottom, vertex.color, (vertex.position.y - low) / (high - low));
        }
    }
    return faded;
}

Model Model::Faceted() const {
    Model faceted;
    for (std::size_t i = 0; i < _indices.size(); i += 3) {
        // Corners are copied for each triangle, because a shared vertex could hold just one
        // normal. AddTriangle leaves out triangles without area, which would have no direction to
        // normalise.
        const Vertex corners[] = {_vertices[_indices[i]], _vertices[_indices[i + 1]], _vertices[_indices[i + 2]]};
        const Vec3 normal = glm::normalize(AreaNormal(corners[0].position, corners[1].position, corners[2].position));
        for (const Vertex& corner : corners) {
            faceted._indices.push_back(faceted.AddVertex({corner.position, normal, corner.color}));
        }
    }
    return faceted;
}

std::uint32_t Model::AddVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    return static_cast<std::uint32_t>(_vertices.size() - 1);
}

void Model::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 facing = AreaNormal(_vertices[a].position, _vertices[b].position, _vertices[c].position);
    if (glm::length(facing) < kNoArea) {
        return;
    }
    // Callers may pass the corners in either order, but the vertices must already have their
    // normals. If the face points against their sum, swapping two corners turns it round.
    if (glm::dot(facing, _vertices[a].normal + _vertices[b].normal + _vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    _indices.insert(_indices.end(), {a, b, c});
}

} // namespace Game
