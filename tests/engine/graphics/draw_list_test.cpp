/*
 * Checks what the graphics system decides to draw for a frame, without looking at pixels. The
 * tests place renderers in front of a camera, or paint an overlay through a signal, then build the
 * frame and examine its passes: solids, shadow casters, layered things and the overlay. They cover
 * culling, sharing of draws, ordering, clipping and the reuse of work between frames. Since
 * building a frame has effects of its own, such as joining static meshes, the number of frames
 * built matters in some tests.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "tests/support/app_test.h"
#include "tests/support/test_meshes.h"

namespace Engine {
namespace {

using namespace Testing;

// The camera stands above and behind the origin and looks down at it by 50 degrees; positions in
// the tests are chosen for this view.
class DrawListTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        camera = Object::Create("Camera", {.at = {0, 12, -10}, .turn = {50, 0, 0}}).AddComponent<Camera>();
    }

    static const DrawList& Frame() { return GetApp().Get<Graphics>().BuildFrame(); }

    static Ref<MeshRenderer> Show(MeshPtr mesh, const Placement& placement = {}) {
        return Object::Create("Mesh", placement).AddComponent<MeshRenderer>(std::move(mesh));
    }

    // Counts cubes however they were grouped: a cube has 6 faces of 2 triangles, hence 36 indices.
    // One draw of 36 indices with 150 instances counts as 150, and so does one merged draw of 5400
    // indices.
    static int Cubes(const std::vector<MeshDraw>& pass) {
        std::uint32_t indices = 0;
        for (const MeshDraw& draw : pass) {
            indices += draw.indices.count * draw.instances.count;
        }
        return static_cast<int>(indices / 36);
    }

    // The handler of an earlier call is disconnected first, otherwise its painting would be added
    // to this one. The new handler holds `paint` by reference, which works because the frame is
    // built before this method returns; building another frame afterwards would call it too late.
    const DrawList& PaintOverlay(const std::function<void(Painter&)>& paint) {
        auto& onPaint = GetApp().Get<Graphics>().onPaint;
        onPaint.DisconnectAll();
        onPaint.Connect(GetApp(), [&](Painter& painter) {
            painter.BeginOverlay(0);
            paint(painter);
        });
        return Frame();
    }

    Ref<Camera> camera;
    // Two textures of equal content but separate identity, so that quads using one cannot share a
    // draw with quads using the other.
    const TexturePtr first = Texture::FromPixels(Bitmap(40, 40));
    const TexturePtr second = Texture::FromPixels(Bitmap(40, 40));
};

// Only the first cube qualifies. The others are far to the side, behind the camera, scaled to
// nothing, inactive, disabled, destroyed, wholly clear, without triangles or without a mesh.
TEST_F(DrawListTest, OnlyWhatCanBeSeenIsDrawn) {
    Show(Cube());
    Show(Cube(), {.at = {60, 0, 0}});
    Show(Cube(), {.at = {0, 20, -20}});
    Show(Cube(), {.scale = kZero});
    Show(Cube(), {.active = false});
    Show(Cube())->SetEnabled(false);
    Show(Cube())->GetObject().DestroyNow();
    Show(Cube())->properties.baseColor = kClear;
    Show(Mesh::Create({}));
    Show(nullptr);

    EXPECT_EQ(Cubes(Frame().solids), 1);
    EXPECT_EQ(Cubes(Frame().shadowCasters), 1);
    // The clear cube must drop out altogether and not move to the see-through things.
    EXPECT_TRUE(Frame().layered.empty());
    camera->SetEnabled(false);
    EXPECT_TRUE(Frame().solids.empty());
}

// The sun shines towards +x and downwards at 45 degrees. Both pillars are 6 high and out of view,
// but the shadow of the left one reaches from x = -8 to about -2 and so enters the view, while
// that of the right one falls away from it.
TEST_F(DrawListTest, ATallThingBesideTheViewStillCastsItsShadowIntoIt) {
    GetApp().Get<Graphics>().lighting.sunDirection = {1, -1, 0};
    Show(Cube(), {.at = {-8, 3, 0}, .scale = {1, 6, 1}});
    Show(Cube(), {.at = {8, 3, 0}, .scale = {1, 6, 1}});
    EXPECT_EQ(Cubes(Frame().solids), 0);
    EXPECT_EQ(Cubes(Frame().shadowCasters), 1);
}

TEST_F(DrawListTest, ACrowdOfManyColoursTakesOneMergedAndOneInstancedDraw) {
    const MeshPtr shared = Cube();
    for (int i = 0; i < 150; ++i) {
        // Ten columns, with the integer division i / 10 as the row: i = 149 lies at x = 1.6 and z
        // = 4.2, so the whole grid stays in view.
        const Placement place{.at = {i % 10 * 0.4f - 2, 0, i / 10 * 0.3f}};
        // Here each cube has a mesh and a material of its own, so instancing cannot help; the next
        // line shares one mesh and varies just the property block.
        Show(Cube(), place)->OwnMaterial().color.r = i / 150.0f;
        Show(shared, place)->properties.baseColor = Color{i / 150.0f, 0, 0};
    }
    const DrawList& list = Frame();
    EXPECT_EQ(list.solids.size(), 2U);
    EXPECT_EQ(list.shadowCasters.size(), 2U);
    EXPECT_EQ(Cubes(list.solids), 300);
    // 150 * 36 indices show that only one of the two groups was merged; the other is the instanced
    // draw.
    EXPECT_EQ(list.merged.indices.size(), 150U * 36);
}

TEST_F(DrawListTest, MergedMeshesFollowTheirRenderersFromFrameToFrame) {
    const MeshPtr cube = Cube();
    const auto still = Show(cube, {.at = {-1, 0, 0}});
    const auto moving = Show(cube, {.at = {1, 0, 2}});
    // Each run of a cube's indices, from left to right: where its corners are and what colour they have.
    const auto merged = [] {
        const MeshData& triangles = Frame().merged;
        std::vector<std::pair<Bounds, Color32>> cubes;
        for (std::size_t first = 0; first + 36 <= triangles.indices.size(); first += 36) {
            Bounds box;
            for (const std::uint32_t index : std::span(triangles.indices).subspan(first, 36)) {
                box.Include(triangles.vertices[index].position);
            }
            cubes.emplace_back(box, triangles.vertices[triangles.indices[first]].color);
        }
        // The merged order follows the distance from the camera and changes as cubes move, so the
        // cubes are sorted by their left edge to be compared by place.
        std::ranges::sort(cubes, {}, [](const auto& cube) { return cube.first.min.x; });
        return cubes;
    };
    // Must return nothing, because a failing ASSERT_EQ leaves by a plain return, and it leaves
    // only this lambda.
    const auto expect = [](const std::vector<std::pair<Bounds, Color32>>& cubes, Vec3 left, Color32 leftColor,
                           Vec3 right) {
        ASSERT_EQ(cubes.size(), 2U);
        for (const auto& [box, color] : cubes) {
            // A box of size one proves that the 36 indices all point at corners of the same cube;
            // a wrong vertex offset would stretch it.
            EXPECT_TRUE(Near(box.Size(), kOne));
        }
        EXPECT_TRUE(Near(cubes[0].first.Center(), left));
        EXPECT_EQ(cubes[0].second, leftColor);
        EXPECT_TRUE(Near(cubes[1].first.Center(), right));
        EXPECT_EQ(cubes[1].second, Color32());
    };

    expect(merged(), {-1, 0, 0}, Color32(), {1, 0, 2});
    // Nearer the camera, it now comes first in the merged triangles, and the one that stood still after it.
    moving->GetTransform().SetPosition({1, 0, -2});
    expect(merged(), {-1, 0, 0}, Color32(), {1, 0, -2});
    // Nothing moves this time, so the colour alone has to refresh the merged vertices, and only
    // those of this cube.
    still->properties.baseColor = Color{1, 0, 0};
    expect(merged(), {-1, 0, 0}, Color32(255, 0, 0), {1, 0, -2});
}

TEST_F(DrawListTest, StaticMeshesAreJoinedOnceAndAgainWhenOneChanges) {
    Ref<MeshRenderer> last;
    for (int i = 0; i < 100; ++i) {
        last = Show(Cube(), {.at = {1, 0, 1}});
        last->isStatic = true;
    }
    ASSERT_EQ(Frame().solids.size(), 1U);
    const MeshPtr joined = Frame().solids[0].mesh;
    ASSERT_TRUE(joined);
    // The same pointer in a later frame means that the meshes were not joined again.
    EXPECT_EQ(Frame().solids[0].mesh, joined);

    // One that moves is drawn apart until it has stood still for a while, and is then joined again.
    const auto joinedTop = [] {
        // Picks the joined mesh by its pointer, as a draw from the merged triangles has none. Each
        // call builds a frame, which counts towards the settling time.
        const std::vector<MeshDraw>& solids = Frame().solids;
        const auto joined = std::ranges::find_if(solids, [](const MeshDraw& draw) { return draw.mesh != nullptr; });
        return joined == solids.end() ? 0.0f : joined->mesh->LocalBounds().max.y;
    };
    last->GetTransform().SetPosition({1, 2, 1});
    // Taking one cube out must neither lose it nor draw it twice: the total stays 100, while the
    // top of the joined mesh stays at 0.5, half a cube above y = 0.
    EXPECT_EQ(Cubes(Frame().solids), 100);
    EXPECT_FLOAT_EQ(joinedTop(), 0.5f);
    for (int frame = 0; frame < MeshRenderer::kSettlingFrames; ++frame) {
        Frame();
    }
    // Once rejoined, the cube at y = 2 raises the top to 2 + 0.5.
    EXPECT_FLOAT_EQ(joinedTop(), 2.5f);
    last->SetEnabled(false);
    EXPECT_EQ(Cubes(Frame().solids), 99);
}

TEST_F(DrawListTest, SeeThroughThingsGoByQueueThenFarToNear) {
    const auto glass = [](float z, std::optional<int> queue = {}) {
        const auto renderer = Show(Cube(), {.at = {0, 0, z}});
        renderer->material = Material::Create({.blend = Blend::Transparent, .renderQueue = queue});
        return renderer->mesh;
    };
    // The farthest of the three from the camera, which would come first by distance alone; its
    // queue of 3002 puts it last.
    const MeshPtr late = glass(5, 3002);
    const MeshPtr near = glass(-1);
    const MeshPtr far = glass(3);

    std::vector<MeshPtr> order;
    for (const auto& draw : Frame().layered) {
        // Layered draws are a variant, and std::get throws if one of them is not a mesh.
        order.push_back(std::get<MeshDraw>(draw).mesh);
    }
    EXPECT_EQ(order, (std::vector{far, near, late}));
}

TEST_F(DrawListTest, ShadowTexelsStayPutInTheWorldWhileTheCameraTravels) {
    const auto texelOfALandmark = [] {
        // The projection gives -1 to 1, a span of 2, so half the map size turns it into texels.
        return Vec2(TransformPoint(Frame().shadowProjection, {1.3f, 0.7f, 2.1f})) * (kShadowMapSize / 2.0f);
    };
    const Vec2 atStart = texelOfALandmark();
    for (int step = 0; step < 40; ++step) {
        camera->GetTransform().Translate({0.137f, 0, -0.071f});
        const Vec2 shift = texelOfALandmark() - atStart;
        // Measures how far the shift is from whole texels: 3.01 leaves 0.01 and passes, 3.4 leaves
        // 0.4 and would make shadow edges crawl.
        EXPECT_LT(Length(shift - glm::round(shift)), 0.02f) << step;
    }
}

TEST_F(DrawListTest, PaintingSharesDrawsExceptWhereThatWouldChangeWhatCoversWhat) {
    const auto widgets = [&](float spacing) {
        return PaintOverlay([&](Painter& painter) {
            for (int i = 0; i < 3; ++i) {
                const Rect rect{{i * spacing, 0}, {i * spacing + 50, 50}};
                painter.Quad(first, rect, kWhite);
                painter.Quad(second, rect, kWhite);
            }
        });
    };
    // Widgets 50 wide stand apart at a spacing of 60, so all quads of one texture share a draw. At
    // 20 they overlap, and grouping would put the second texture of one widget over the first of
    // the next, so all six stay apart.
    EXPECT_EQ(widgets(60).overlay.size(), 2U);
    EXPECT_EQ(widgets(20).overlay.size(), 6U);
}

TEST_F(DrawListTest, NestedClipsCutPositionsAndTextureCoordinates) {
    const DrawList& list = PaintOverlay([&](Painter& painter) {
        painter.PushClip({{0, 0}, {150, 500}});
        // Local points are doubled and moved by 100, and the next clip is given in these units:
        // its lower edge of 25 becomes 150. Together with the outer clip, x ends at 150 and y
        // begins at 150.
        painter.SetTransform(Compose({100, 100, 0}, kNoRotation, Vec3(2)));
        painter.PushClip({{-50, 25}, {500, 500}});
        painter.Quad(first, {{0, 0}, {50, 50}}, kWhite);
        // Covers 100 to 140 in both directions, which lies wholly below the clip, so it adds no
        // vertices.
        painter.Quad(first, {{0, 0}, {20, 20}}, kWhite);
        painter.PopClip();
        painter.PopClip();
        // Reaches x = 300 to 340, far outside the outer clip, and is drawn only if both clips were
        // really popped.
        painter.Quad(second, {{100, 0}, {120, 20}}, kWhite);
    });
    ASSERT_EQ(list.overlay.size(), 2U);
    ASSERT_EQ(list.flatVertices.size(), 8U);
    Bounds cut;
    for (const FlatVertex& vertex : std::span(list.flatVertices).first(4)) {
        cut.Include(vertex.position);
        // The uncut quad spans 100 to 200, so a cut at 150 must give the coordinate 0.5 and not
        // squeeze the picture.
        EXPECT_TRUE(Near({vertex.uv, 0}, (vertex.position - Vec3(100, 100, 0)) / 100.0f));
    }
    EXPECT_TRUE(Near(cut.min, {100, 150, 0}));
    EXPECT_TRUE(Near(cut.max, {150, 200, 0}));
}

TEST_F(DrawListTest, SlicedBordersKeepTheirSizeUntilThereIsNoRoom) {
    const auto cornerIn = [&](Vec2 size) {
        const Sprite sprite{first, SpriteBorder::All(10)};
        return PaintOverlay([&](Painter& painter) { painter.Sliced(sprite, {{0, 0}, size}, kWhite); }).flatVertices[2];
    };
    EXPECT_TRUE(Near(cornerIn({300, 100}).position, {10, 10, 0}));
    // Two borders of 10 need 20 but have 8, so both shrink by 0.4 to 4, across as well as upwards.
    // The texture coordinate stays 10 / 40.
    EXPECT_TRUE(Near(cornerIn({300, 8}).position, {4, 4, 0}));
    EXPECT_EQ(cornerIn({300, 8}).uv, Vec2(0.25f));
}

TEST_F(DrawListTest, FramesThatAreNotDrawnDecodeNothing) {
    int decoded = 0;
    const auto paint = [&] {
        ++decoded;
        return Bitmap(4, 4);
    };
    Object::Create("Icon").AddComponent<SpriteRenderer>()->sprite = {std::make_shared<Texture>(paint)};
    RunFrames(3);
    // Running the app alone must not decode; only building a frame asks for the pixels, and the
    // second build reuses them.
    EXPECT_EQ(decoded, 0);
    EXPECT_EQ(Frame().layered.size(), 1U);
    Frame();
    EXPECT_EQ(decoded, 1);
}

} // namespace
} // namespace Engine
