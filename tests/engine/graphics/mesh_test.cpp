/*
 * Checks mesh data and the renderer that shows it: combining and scaling triangles, refusing bad
 * indices, bounds, and which source of colour wins. Most expected numbers follow from a cube of
 * size one centred on the origin.
 */
#include <array>

#include "engine/graphics/mesh_renderer.h"
#include "tests/support/app_test.h"
#include "tests/support/test_meshes.h"

namespace Engine {
namespace {

using namespace Testing;
using MeshTest = AppTest;

TEST_F(MeshTest, CombiningPutsEachPartInItsPlaceAndColour) {
    const MeshPtr cube = Cube();
    // The null part is skipped. The red one is scaled to 2 by 6 by 1 around x = 4, so it spans 3
    // to 5 and -3 to 3, which gives the bounds below.
    const MeshPtr both = Mesh::Combine(std::array<MeshPart, 3>{
        {{cube}, {nullptr}, {cube, Compose({4, 0, 0}, kNoRotation, {2, 6, 1}), Color::Hex(0xFF0000)}}});

    EXPECT_EQ(both->TriangleCount(), 24U);
    EXPECT_TRUE(Near(both->LocalBounds().min, {-0.5f, -3, -0.5f}));
    EXPECT_TRUE(Near(both->LocalBounds().max, {5, 3, 0.5f}));
    EXPECT_EQ(both->Data().vertices[both->Data().indices.back()].color, Color32(255, 0, 0));
}

TEST_F(MeshTest, NormalsAndFrontSidesStayOutwardUnderAnyScale) {
    // Tilted first, because the normals of an upright cube would survive uneven scaling even if
    // they were transformed like positions.
    const MeshPtr slanted = Mesh::Combine(std::array{MeshPart{Cube(), Compose(kZero, Euler(20, 30, 40), kOne)}});
    // The second scale mirrors, so the corner order must be reversed; the third has two negative
    // factors, which cancel out, so it must not be.
    for (const Vec3& scale : {Vec3(1, 5, 0.2f), Vec3(-1, 2, 1), Vec3(-1, -1, 3)}) {
        MeshData data;
        data.Append(slanted->Data(), Compose(kZero, kNoRotation, scale));
        for (std::size_t i = 0; i < data.indices.size(); i += 3) {
            const auto corner = [&](int which) { return data.vertices[data.indices[i + which]]; };
            const Vec3 a = corner(0).position;
            const Vec3 front = Normalized(glm::cross(corner(1).position - a, corner(2).position - a));
            // The shape is convex and surrounds the origin, so an outward side points the same way
            // as any of its corners.
            EXPECT_GT(glm::dot(front, a), 0);
            EXPECT_TRUE(Near(corner(0).normal, front));
        }
    }
}

TEST_F(MeshTest, BrokenIndicesAreRefused) {
    // Two indices make no whole triangle; below, index 3 is past the last of three vertices.
    EXPECT_THROW(Mesh({std::vector<Vertex>(3), {0, 1}}), std::invalid_argument);
    EXPECT_THROW(Mesh({std::vector<Vertex>(3), {0, 1, 3}}), std::invalid_argument);
}

TEST_F(MeshTest, AHiddenRendererStillKnowsItsBounds) {
    Object& object = Object::Create("Item", {.at = {1, 2, 3}, .turn = {0, 90, 0}, .scale = {4, 1, 2}, .active = false});
    const Bounds bounds = object.AddComponent<MeshRenderer>(Cube())->WorldBounds();
    EXPECT_TRUE(Near(bounds.Center(), {1, 2, 3}));
    // The quarter turn about y swaps width and depth, so 4 by 1 by 2 becomes 2 by 1 by 4.
    EXPECT_TRUE(Near(bounds.Size(), {2, 1, 4}));
}

TEST_F(MeshTest, OwnMaterialAndPropertyBlockLeaveTheSharedMaterialAlone) {
    const Color pink = Color::Hex(0xFFAACC);
    const MaterialPtr shared = Material::Create({.color = pink});
    const auto renderer = Object::Create("Wall").AddComponent<MeshRenderer>(Cube(), shared);

    Material& own = renderer->OwnMaterial();
    own.color.a = 0.1f;
    EXPECT_EQ(&renderer->OwnMaterial(), &own);
    EXPECT_EQ(renderer->BaseColor(), pink.WithAlpha(0.1f));

    // Assigning a material drops the renderer's own copy; the next call copies the shared one
    // afresh, so the alpha of 0.1 is gone.
    renderer->material = shared;
    renderer->OwnMaterial().textureScale = {2, 1};
    EXPECT_EQ(renderer->BaseColor(), pink);
    renderer->properties.baseColor = kBlack;
    EXPECT_EQ(renderer->BaseColor(), kBlack);
    EXPECT_EQ(shared->color, pink);
    EXPECT_EQ(shared->textureScale, Vec2(1));
}

} // namespace
} // namespace Engine
