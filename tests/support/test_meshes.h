#pragma once

#include "engine/graphics/mesh.h"

namespace Testing {

/// A cube of side 1 around the origin, with flat faces: 24 vertices, 12 triangles.
inline Engine::MeshPtr Cube(Engine::Color color = Engine::kWhite) {
    using namespace Engine;
    MeshData face{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        face.vertices.push_back({Vec3(uv - 0.5f, -0.5f), -kForward, color, uv});
    }
    MeshData cube;
    for (const Vec3& turn : {kZero, kUp * 90.0f, kUp * 180.0f, kUp * 270.0f, kRight * 90.0f, kRight * 270.0f}) {
        cube.Append(face, Compose(kZero, Euler(turn), kOne));
    }
    return Mesh::Create(std::move(cube));
}

} // namespace Testing
