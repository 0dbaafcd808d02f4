/*
 * Checks the model kit by geometry and not by stored pictures: enclosed volumes, distances from an
 * axis, covered areas and the side that triangles face. The tests after that cover the sharing of
 * meshes within one app and the pixels of a portrait drawn from a model. The shape tests need no
 * app, while the mesh test runs in one because it restarts it.
 */
#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/portrait.h"
#include "apps/common/models/props.h"
#include "apps/common/models/shapes.h"
#include "tests/support/app_test.h"

namespace Game {
namespace {

using namespace Palette;
using ModelKitTest = Testing::AppTest;

/// Right only for a closed surface whose triangles all face outward.
float EnclosedVolume(const Model& model) {
    // The volume of a closed surface does not depend on where it stands. Moved off the origin, a
    // missing face also changes the sum where its plane would have passed through the origin and
    // added nothing.
    const Model offCentre = model.At(3, 5, 7);
    const auto corner = [&](std::size_t i) { return offCentre.Vertices()[offCentre.Indices()[i]].position; };
    double volume = 0;
    for (std::size_t i = 0; i < offCentre.Indices().size(); i += 3) {
        // The signed volume of the tetrahedron between the origin and one triangle. A triangle
        // facing inward counts with the opposite sign, so wrong winding lowers the total.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 6;
    }
    return static_cast<float>(volume);
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutward) {
    // A 3 by 3 square less a notch of 1 by 2 has an area of 7; extruded by 2, that gives the 14
    // below.
    const Outline clockwiseU{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
    const auto globe = [](float u, float v) { return Euler(90 - 180 * v, 360 * u, 0) * kForward; };
    // The volumes come from formulas. The cup is a cylinder of 8 pi less a bore of pi, and the
    // torus is 2 * pi² * 2 * 0.5². The last entry has six unit boxes: a mirrored copy with its
    // winding left unturned would cancel its twin.
    const struct {
        const char* name;
        Model model;
        float volume;
    } solids[] = {
        {"box", Box(kRed, {1, 2, 3}), 6},
        {"rounded box", RoundedBox(kRed, {1, 2, 3}, 0.05f), 5.97f},
        {"cushion", Cushion(kRed, {1, 2, 3}, 0.2f), 5.73f},
        {"ball", Ball(kRed, 1, 48), 4 * kPi / 3},
        {"cone", Cone(kRed, 1, 0, 3, 48), kPi},
        {"capsule", Capsule(kRed, 0.1f, 10, 48), kPi / 10},
        {"torus", Torus(kRed, 2, 0.5f, 48, 48), kPi * kPi},
        {"cup", Lathe(kRed, {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, 48), 7 * kPi},
        {"surface", Surface(kRed, 48, 24, globe), 4 * kPi / 3},
        {"concave outline", Extrude(kRed, clockwiseU, 2), 14},
        {"puff", Puff(kRed, StarOutline(1, 1, 2), 3), 2},
        {"mirrored and merged", Box(kRed, kOne).Turn(10, 20, 30).At(2, 0, 0).Pair().Ring(3).Faceted(), 6},
    };
    for (const auto& [name, model, volume] : solids) {
        // Two percent allows for flat facets: a circle of 48 sides has about 0.3 percent less area
        // than a round one.
        EXPECT_NEAR(EnclosedVolume(model), volume, volume * 0.02f) << name;
    }
}

TEST(ShapesTest, ATubeKeepsItsRadiusWhicheverWayItStarts) {
    for (const Vec3 along : {kRight, kUp, kForward, -kForward}) {
        const Model tube = Tube(kRed, {kZero, along}, 0.25f);
        ASSERT_EQ(tube.TriangleCount(), 10);
        for (const Model::Vertex& vertex : tube.Vertices()) {
            // `along` has length 1 and the tube starts at the origin, so the length of the cross
            // product is the vertex's distance from the axis.
            EXPECT_NEAR(Length(glm::cross(vertex.position, along)), 0.25f, 1e-3f);
        }
    }
}

TEST(ShapesTest, AnAnnulusCoversTheBandBetweenItsOutlinesOnceAndFacesTheViewer) {
    const auto area = [](const Outline& outline) {
        float twice = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i];
            const Vec2 b = outline[(i + 1) % outline.size()];
            // The shoelace sum gives twice the area, signed by direction; `abs` below makes
            // outlines of either direction count alike. A unit square sums to 2 or -2.
            twice += a.x * b.y - a.y * b.x;
        }
        return std::abs(twice) / 2;
    };
    const struct {
        Outline outer;
        Outline inner;
    } bands[] = {
        {FlowerOutline(1.14f, 12), OvalOutline(0.91f, 0.91f, 20)},
        {StarOutline(1.14f, 0.98f, 16), OvalOutline(0.5f, 0.7f, 7)},
        {RoundedOutline(1.8f, 1.9f, 0.4f), OvalOutline(0.84f, 0.84f, 20)},
    };
    for (const auto& [outer, inner] : bands) {
        const Model ring = Annulus(kRed, outer, inner);
        float covered = 0;
        for (std::size_t i = 0; i < ring.Indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) { return ring.Vertices()[ring.Indices()[i + k]].position; };
            const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            EXPECT_LT(facing.z, 0);
            // With all triangles facing the same way, an overlap would make this sum too large and
            // a gap too small.
            covered += Length(facing) / 2;
        }
        EXPECT_NEAR(covered, area(outer) - area(inner), 1e-3f);
    }
}

TEST_F(ModelKitTest, AMeshIsSharedByRecipeAndArgumentsWithinOneApp) {
    const MeshPtr tree = MeshOf(RoundTree, kGreen);
    EXPECT_EQ(MeshOf(RoundTree, kGreen), tree);
    EXPECT_NE(MeshOf(RoundTree, kPink), tree);
    EXPECT_NE(MeshOf(PineTree, kGreen), tree);

    Restart();
    // The restarted app must build its own mesh and not hand out one from the app before.
    EXPECT_NE(MeshOf(RoundTree, kGreen), tree);
}

TEST(PortraitTest, ShowsTheNearestFacesUprightOnAClearGroundOnceAskedFor) {
    constexpr Color kPureRed{1, 0, 0, 1};
    constexpr Color kPureBlue{0, 0, 1, 1};
    int sittings = 0;
    const Sprite sprite = Portrait(
        [&] {
            ++sittings;
            // Red stands nearer the viewer but comes first in the list, so painting in list order
            // would let blue cover it. It sits at the top of the blue column, which also shows
            // whether the picture is upright.
            return Model{Box(kPureRed, kOne).At(0, 1, -2), Box(kPureBlue, {1, 3, 1})};
        },
        {.size = 64, .pitch = 0, .yaw = 0, .outline = 3});
    // Making the sprite must not run the recipe; that waits until the pixels are asked for.
    EXPECT_EQ(sittings, 0);

    const Bitmap& picture = sprite.texture->Pixels();
    EXPECT_GT(picture.At(32, 12).r, 200);
    EXPECT_GT(picture.At(32, 50).b, 200);
    // Column 21 falls in the outline just left of the body, and column 5 lies beyond it on clear
    // ground.
    EXPECT_EQ(picture.At(21, 32), Color32(kInk));
    EXPECT_EQ(picture.At(5, 32).a, 0);
}

} // namespace
} // namespace Game
