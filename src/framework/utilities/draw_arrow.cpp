/*
 * Builds an arrow as a mesh of three lines, one shaft and two barbs, and puts it on a new object.
 * `AddLine` appends to the shared mesh data, so each line's indices start from the vertices
 * already there.
 */
#include "framework/utilities/draw_arrow.h"

#include "engine/graphics/mesh_renderer.h"

namespace VeskStudio::DrawArrow {
namespace {

constexpr float kHalfLineWidth = 0.01f;

/// Two crossed ribbons, so that the line shows from every side.
void AddLine(MeshData& mesh, Vec3 from, Vec3 along) {
    for (const Vec3 axis : {kRight, kUp}) {
        const Vec3 side = LookRotation(along) * axis * kHalfLineWidth;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec3 corner : {-side, side, along - side, along + side}) {
            mesh.vertices.push_back({.position = from + corner});
        }
        // Two triangles share the edge between corners 1 and 2 and fill the ribbon. A line has two
        // ribbons, thus 8 vertices and 12 indices, and a whole arrow 24 and 36.
        for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) {
            mesh.indices.push_back(first + corner);
        }
    }
}

MeshPtr ArrowMesh(Vec3 direction, const Style& style) {
    MeshData mesh;
    AddLine(mesh, kZero, direction);
    for (const float angle : {style.headAngle, -style.headAngle}) {
        // Starts at the tip and, through the negative length, points back towards the tail. With
        // the default style a barb reaches about 0.235 back and 0.086 sideways.
        AddLine(mesh, direction, LookRotation(direction) * AngleAxis(angle, kUp) * kForward * -style.headLength);
    }
    return Mesh::Create(std::move(mesh));
}

} // namespace

Object& ForGizmo(Vec3 position, Vec3 direction, const Style& style) {
    Object& arrow = Object::Create("Arrow", {.at = position});
    // A zero vector has no direction for `LookRotation` to face, so no mesh is built.
    if (direction != kZero) {
        const auto look = Material::Create({.color = style.color, .lit = false, .doubleSided = true});
        arrow.AddComponent<MeshRenderer>(ArrowMesh(direction, style), look)->castsShadows = false;
    }
    return arrow;
}

void ForDebug(Vec3 position, Vec3 direction, const Style& style) {
    ForGizmo(position, direction, style).Destroy();
}

} // namespace VeskStudio::DrawArrow
