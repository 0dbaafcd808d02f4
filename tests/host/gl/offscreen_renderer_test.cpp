/*
 * Draws small scenes with the real renderer and checks the colours that come back. A test places
 * objects before the fixture's camera, calls Draw, and asks for the colour at a world point, which
 * the camera turns into a screen point and the picture into a pixel. Draw replaces the picture and
 * the statistics together, so checks speak of the latest draw, and a change to the scene shows
 * only after another one. Most scenes are unlit to get exact colours; the shadow tests need the
 * light.
 */
#include "host/gl/offscreen_renderer.h"

#include <array>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/text_layout.h"
#include "engine/particles/particle_system.h"
#include "tests/support/app_test.h"
#include "tests/support/test_meshes.h"

namespace Host {
namespace {

using namespace Engine;
using namespace Testing;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// Looks at what really reaches the pixels. The camera stands 10 before the origin, against blue.
class OffscreenRendererTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        host.screen.size = {200, 200};
        // The camera looks along +z, so of two things the one with the smaller z is nearer.
        camera = Object::Create("Camera", {.at = {0, 0, -10}}).AddComponent<Camera>();
        camera->backgroundColor = kBlue;
    }

    static Ref<MeshRenderer> Show(const Placement& placement, Material material = {}) {
        return Object::Create("Cube", placement).AddComponent<MeshRenderer>(Cube(), Material::Create(material));
    }

    void Draw() {
        stats = renderer.Draw(GetApp());
        picture = renderer.ReadPixels();
        // GL keeps an error until it is asked for, so one from the drawing or the read-back shows
        // up here.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    // Screen points count from the bottom and picture rows from the top: in a picture 200 high, y
    // 0 reads row 199.
    Vec3 Pixel(Vec2 screenPoint) const {
        const Color color =
            picture.At(static_cast<int>(screenPoint.x), picture.height - 1 - static_cast<int>(screenPoint.y)).ToColor();
        return {color.r, color.g, color.b};
    }
    Vec3 Seen(Vec3 worldPoint) const { return Pixel(camera->WorldToScreenPoint(worldPoint)); }

    ::testing::AssertionResult Shows(Vec3 worldPoint, Color color) const {
        return Near(Seen(worldPoint), {color.r, color.g, color.b}, 0.03f);
    }

    /// Red above green.
    static TexturePtr Flag() {
        Bitmap bitmap(16, 16, kGreen);
        bitmap.Paste(Bitmap(16, 8, kRed), 0, 0);
        return Texture::FromPixels(bitmap);
    }

    OffscreenRenderer renderer;
    Ref<Camera> camera;
    Bitmap picture;
    DrawStats stats;
};

TEST_F(OffscreenRendererTest, MeshesAppearWhereTheCameraSaysAndTheNearerHidesTheFarther) {
    Show({.at = {2, 2, -2}}, {.color = kRed, .lit = false});
    // The negative width mirrors the cube, which turns the winding of its triangles round. It must
    // still show its front, from 1 to 5 in x and y, behind the red one.
    Show({.at = {3, 3, 2}, .scale = {-4, 4, 1}}, {.color = kGreen, .lit = false});
    // The second size is not square, so the projection has to follow the new shape of the screen.
    for (const Vec2& size : {Vec2(200, 200), Vec2(301, 150)}) {
        host.screen.size = size;
        Draw();
        EXPECT_EQ(Vec2(picture.width, picture.height), size);
        EXPECT_TRUE(Shows({2, 2, -2}, kRed));
        EXPECT_TRUE(Shows({4.5f, 4.5f, 2}, kGreen));
        EXPECT_TRUE(Shows({-2, 2, 0}, kBlue));
        EXPECT_TRUE(Shows({2, -2, 0}, kBlue));
        // Two cubes of 12 triangles.
        EXPECT_EQ(stats.triangles, 24);
    }
}

TEST_F(OffscreenRendererTest, InstancesKeepTheirOwnPlacesAndColours) {
    const MeshPtr cube = Cube();
    // `i / 10` divides whole numbers, which gives the row: 37 lands in column 7 and row 3, at
    // (2.5, -1.5).
    const auto place = [](int i) { return Vec3(i % 10 - 4.5f, i / 10 - 4.5f, 0); };
    for (int i = 0; i < 100; ++i) {
        // All cubes share one mesh while their colours differ, so a hundred of them can be drawn
        // in the few calls checked below.
        Show({.at = place(i), .scale = Vec3(0.5f)}, {.color = {i / 100.0f, 0, 0}, .lit = false})->mesh = cube;
    }
    Draw();
    EXPECT_LE(stats.drawCalls, 2);
    for (int i = 0; i < 100; i += 7) {
        EXPECT_TRUE(Shows(place(i), {i / 100.0f, 0, 0})) << i;
    }
}

TEST_F(OffscreenRendererTest, ShadowsAreTintedAndSunlitFacesAreSpotless) {
    camera->GetTransform().SetPositionAndRotation({0, 8, -8}, Euler(45, 0, 0));
    const Color peach = Color::Hex(0xFFE0C0);
    const auto floor = Show({.at = {0, -0.5f, 0}, .scale = {40, 1, 40}}, {.color = peach});
    // The box spans x from -2 to 2, y from 0 to 2 and z from -1 to 1; its shadow falls to the
    // right.
    Show({.at = {0, 1, 0}, .scale = {4, 2, 2}});

    // A floor that casts shadows must not darken itself, so both settings have to give the same
    // picture.
    for (const bool floorCasts : {true, false}) {
        floor->castsShadows = floorCasts;
        Draw();
        // Dividing by the floor's own colour leaves the tint of the shadow, which has to be
        // bluish.
        const Vec3 shade = Seen({2.82f, 0, 0.6f}) / Vec3(peach.r, peach.g, peach.b);
        EXPECT_NEAR(shade.g, 0.78f, 0.07f);
        EXPECT_GT(shade.b, shade.g + 0.04f);
        // Walks in small steps along slanted lines over the floor in front of the box, its top and
        // its front face. A single stray shadow spot on one of the samples fails the test.
        for (float x = -1.8f; x < 1.8f; x += 0.07f) {
            EXPECT_TRUE(Shows({x, 0, -3 + x / 3}, peach));
            EXPECT_TRUE(Shows({x, 2, x / 3}, kWhite));
            EXPECT_TRUE(Near(Seen({x, 1 + x / 3, -1}), Seen({0, 1, -1}), 0.01f));
        }
    }
    floor->receivesShadows = false;
    Draw();
    EXPECT_TRUE(Shows({2.82f, 0, 0.6f}, peach));
}

TEST_F(OffscreenRendererTest, ShadowsOfWhatStandsStillFollowTheCameraAndTheirCaster) {
    const Color peach = Color::Hex(0xFFE0C0);
    Show({.at = {0, -0.5f, 0}, .scale = {200, 1, 200}}, {.color = peach})->castsShadows = false;
    const auto box = Show({.at = {0, 1, 0}, .scale = {4, 2, 2}});
    box->isStatic = true;
    // Looks for the shadow 2.82 to the right of the box's middle, and for a lit floor in front of
    // the box, so a shadow left behind or misplaced is noticed.
    const auto expectShadow = [&](float cameraX, float boxX) {
        camera->GetTransform().SetPositionAndRotation({cameraX, 8, -8}, Euler(45, 0, 0));
        box->GetTransform().SetPosition({boxX, 1, 0});
        Draw();
        EXPECT_LT(Seen({boxX + 2.82f, 0, 0.6f}).g, peach.g * 0.9f) << cameraX << " " << boxX;
        EXPECT_TRUE(Shows({boxX, 0, -3}, peach)) << cameraX << " " << boxX;
    };

    // The still map is drawn once, and the frame's map moves within it.
    expectShadow(0, 0);
    expectShadow(1.5f, 0);
    // Far away, the still map moves too.
    expectShadow(-60, -60);
    // A mesh that breaks its promise to stand still takes its shadow along, and only its part of the map is drawn anew.
    const auto other = Show({.at = {-60, 1, 4}, .scale = {4, 2, 2}});
    other->isStatic = true;
    // The other box stands at (-60, 1, 4), so the same offset of 2.82 and 0.6 leads to this point.
    const auto expectOtherShadow = [&] { EXPECT_LT(Seen({-57.18f, 0, 4.6f}).g, peach.g * 0.9f); };
    expectShadow(-60, -60);
    expectOtherShadow();
    expectShadow(-60, -62.5f);
    expectOtherShadow();
    // Both boxes together have 24 triangles, so fewer means that one of them was not drawn again.
    EXPECT_LT(stats.shadowTriangles, 24);
    // Here lay the shadow of the first box before it moved from -60 to -62.5.
    EXPECT_TRUE(Shows({-57.18f, 0, 0.6f}, peach));
    box->GetObject().SetActive(false);
    Draw();
    EXPECT_TRUE(Shows({-62.5f + 2.82f, 0, 0.6f}, peach));
    expectOtherShadow();
}

TEST_F(OffscreenRendererTest, SlantedEdgesAreSmoothedAndFlatAreasKeepTheirColour) {
    Show({.turn = {0, 0, 20}, .scale = Vec3(5)}, {.color = kRed, .lit = false});
    Draw();
    int blended = 0;
    for (const Color32& pixel : picture.pixels) {
        // Without smoothing, red on blue gives a red channel of 0 or 255; values between are
        // blended edge pixels.
        blended += pixel.r > 25 && pixel.r < 230 ? 1 : 0;
    }
    // The square's outline is about 400 pixels long.
    EXPECT_GT(blended, 200);
    EXPECT_TRUE(Shows({0, 0, -2.5f}, kRed));
    EXPECT_TRUE(Shows({1.8f, 1.8f, -2.5f}, kRed));
    EXPECT_TRUE(Shows({4, 4, 0}, kBlue));
}

TEST_F(OffscreenRendererTest, AFadingSolidDoesNotShowItsOwnInside) {
    const MeshPtr cube = Cube();
    // A green cube of size 1 sits hidden inside a red one of size 3, in one mesh.
    const MeshPtr nested = Mesh::Combine(std::array<MeshPart, 2>{
        {{cube, Compose(kZero, kNoRotation, kOne), kGreen}, {cube, Compose(kZero, kNoRotation, Vec3(3)), kRed}}});
    Show({}, {.color = kWhite.WithAlpha(0.5f), .lit = false})->mesh = nested;
    Draw();
    // One half-transparent layer of red over blue. A second, from the far side, would give (0.75,
    // 0, 0.25), and the inner cube would add green.
    EXPECT_TRUE(Shows(kZero, {0.5f, 0, 0.5f}));
}

TEST_F(OffscreenRendererTest, AMaskHidesOnlyLaterQueues) {
    // The mask stands before both cubes and leaves no colour itself. The left cube is drawn ahead
    // of it and stays; the right one, in queue 3002, comes later and is hidden, so the background
    // shows.
    Show({.at = {0, 0, -2}, .scale = {8, 8, 1}}, {.blend = Blend::Mask, .renderQueue = 3001});
    Show({.at = {-2, 0, 0}}, {.color = kRed, .lit = false});
    Show({.at = {2, 0, 0}}, {.color = kRed, .renderQueue = 3002, .lit = false});
    Draw();
    EXPECT_TRUE(Shows({-2, 0, 0}, kRed));
    EXPECT_TRUE(Shows({2, 0, 0}, kBlue));
}

TEST_F(OffscreenRendererTest, TexturesStandUprightTileScrollAndFadeIntoFog) {
    Material& belt = Show({.at = {0, 0, 0.5f}, .scale = {8, 8, 1}}, {.texture = Flag(), .lit = false})->OwnMaterial();
    Draw();
    EXPECT_TRUE(Shows({0, 1, 0}, kRed));
    EXPECT_TRUE(Shows({0, -1, 0}, kGreen));

    // The face runs from y -4 to 4. At y 1 the texture height is 5 / 8 = 0.625, scaled and shifted
    // 1.75, which wraps to 0.75, in the red half. At y 3 it is 2.25, which wraps to 0.25, in the
    // green half.
    belt.textureScale = {1, 2};
    belt.textureOffset = {0, 0.5f};
    Draw();
    EXPECT_TRUE(Shows({0, 3, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 1, 0}, kRed));

    GetApp().Get<Graphics>().lighting = {.fogStart = 5, .fogEnd = 15};
    Draw();
    // The face is 10 away, halfway between 5 and 15, so red and the blue of the fog mix equally.
    EXPECT_TRUE(Shows({0, 1, 0}, {0.5f, 0, 0.5f}));
}

TEST_F(OffscreenRendererTest, SpritesAndParticlesHideBehindSolidsUnlessAlwaysOnTop) {
    Show({.at = {0, 0, -2}, .scale = {1, 6, 1}}, {.lit = false});
    const auto sprite = Object::Create("Sprite").AddComponent<SpriteRenderer>();
    sprite->sprite = {Flag()};
    sprite->size = {4, 4};
    Object::Create("Puff", {.at = {0, 3, 0}})
        .AddComponent<ParticleSystem>(ParticleEffect{.size = 3, .colors = {kGreen}, .sizeOverLife = {{0, 1}}})
        ->Emit(1);
    Draw();
    // The pillar's front is 7.5 from the camera, so at z 0 it covers x up to 0.5 * 10 / 7.5 =
    // 0.67. Points at x 0 lie behind it, those at 1 and 1.5 beside it.
    EXPECT_TRUE(Shows({1.5f, 1, 0}, kRed));
    EXPECT_TRUE(Shows({0, 1, 0}, kWhite));
    EXPECT_TRUE(Shows({1, 3, 0}, kGreen));
    EXPECT_TRUE(Shows({0, 3, 0}, kWhite));

    sprite->alwaysOnTop = true;
    Draw();
    EXPECT_TRUE(Shows({0, 1, 0}, kRed));
}

TEST_F(OffscreenRendererTest, TheOverlayPaintsInOrderWithoutACamera) {
    camera->SetEnabled(false);
    GetApp().Get<Graphics>().onPaint.Connect(GetApp(), [](Painter& painter) {
        // Overlay 1 is begun first but has to end up above overlay 0: half green over red gives
        // (0.5, 0.5, 0), the other order plain red.
        painter.BeginOverlay(1);
        painter.Quad(nullptr, {{0, 0}, {20, 20}}, kGreen.WithAlpha(0.5f));
        painter.BeginOverlay(0);
        painter.Quad(nullptr, {{10, 0}, {40, 20}}, kRed);
        painter.SetSaturation(0);
        painter.Quad(nullptr, {{50, 0}, {60, 20}}, kRed);
    });
    Draw();
    EXPECT_TRUE(Near(Pixel({15, 10}), {0.5f, 0.5f, 0}, 0.01f));
    // Without saturation red becomes a grey of its brightness, about 0.3. The red quad painted
    // before the change keeps its colour.
    EXPECT_TRUE(Near(Pixel({55, 10}), Vec3(0.3f), 0.01f));
    EXPECT_TRUE(Near(Pixel({15, 100}), kZero));
}

TEST_F(OffscreenRendererTest, LettersAreCentredOutlinedAndSharpAlsoWhenAddedLater) {
    TextLayout layout;
    // The painter reads `layout` anew at each draw, so assigning it in the loop changes the text.
    // The second letter is first needed after a frame has already been drawn with the other.
    GetApp().Get<Graphics>().onPaint.Connect(GetApp(), [&](Painter& painter) {
        painter.BeginOverlay(0);
        painter.Text(layout);
    });
    for (const char* stem : {"I", "丨"}) {
        const TextStyle style{.size = 150, .color = kRed, .bold = true, .outlineWidth = 0.1f, .outlineColor = kGreen};
        layout = LayOutText(stem, style, {{0, 0}, {200, 200}});
        Draw();
        std::string row;
        for (float x = 100; x < 140; ++x) {
            const Vec3 pixel = Pixel({x, 100});
            row += pixel.r > 0.97f ? 'r' : pixel.g > 0.97f ? 'g' : pixel.b > 0.97f ? 'b' : '?';
        }
        // From the middle of the screen to the right come half the stem, an outline of 0.1 * 150 =
        // 15 pixels, then background. At most one blended pixel is allowed at each border, which
        // is what sharp means here.
        EXPECT_THAT(row, ::testing::MatchesRegex("r{5,12}[?]?g{14,16}[?]?b+")) << stem;
    }
}

TEST_F(OffscreenRendererTest, AScreenshotIsAPngOfTheFrame) {
    SaveScreenshot(GetApp(), data.Path("shot.png"));
    const Bitmap shot = Bitmap::DecodePng(data.Read("shot.png"));
    EXPECT_EQ(shot.pixels, Bitmap(200, 200, kBlue).pixels);
    // A missing folder is not made for the picture; saving has to throw.
    EXPECT_THROW(SaveScreenshot(GetApp(), data.Path("no/folder.png")), std::runtime_error);
}

} // namespace
} // namespace Host
