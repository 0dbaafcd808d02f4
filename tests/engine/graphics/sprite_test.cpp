/*
 * Loads pictures from files written by the tests and checks their size, pixels and failures, then
 * the space a sprite takes in the world.
 */
#include "engine/graphics/sprite.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/storage/assets.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;
using SpriteTest = AppTest;

TEST_F(SpriteTest, LoadsSvgAndPngAssetsByName) {
    assets.Write("icons/flag.svg", R"(<svg width="20" height="10"><rect width="20" height="5" fill="#f00"/></svg>)");
    Bitmap(3, 2, {1, 2, 3, 4}).SavePng(assets.Path("icons/dot.png"));

    const Sprite flag = Sprite::Load("icons/flag");
    EXPECT_EQ(flag, Sprite::Load("icons/flag"));
    EXPECT_EQ(flag.Size(), Vec2(20, 10));
    // Column 39 exists only because the drawing is rendered with more pixels than its nominal 20
    // by 10. Row 2 lies in the red upper half, row 18 in the empty lower one.
    EXPECT_EQ(flag.texture->Pixels().At(39, 2), Color32(255, 0, 0));
    EXPECT_EQ(flag.texture->Pixels().At(39, 18).a, 0);
    EXPECT_EQ(LoadTexture("icons/dot")->Pixels().At(2, 1), Color32(1, 2, 3, 4));
    EXPECT_THROW(Sprite::Load("icons/none"), AssetError);
}

TEST_F(SpriteTest, AnUnreadablePictureIsReportedOnceWhenFirstNeeded) {
    for (const auto& [file, content] : {std::pair{"b.svg", ""}, {"c.png", "text"}, {"d.png", ""}}) {
        assets.Write(file, content);
        // Takes only the first character, the name without its extension, as assets are looked up
        // that way.
        const TexturePtr texture = LoadTexture(std::string_view(file, 1));
        // Loading alone logs nothing. The pixels are then read twice, yield a single magenta
        // pixel, and just one message appears.
        EXPECT_EQ(TakeLogged(file), 0);
        EXPECT_EQ(texture->Pixels().pixels.size(), 1U);
        EXPECT_EQ(texture->Pixels().At(0, 0), Color32(255, 0, 255));
        EXPECT_EQ(TakeLogged(file), 1);
    }
}

TEST_F(SpriteTest, InTheWorldASpriteKeepsItsShapeUnlessItIsSliced) {
    const auto renderer = Object::Create("Icon").AddComponent<SpriteRenderer>();
    renderer->sprite = {Texture::FromPixels(Bitmap(40, 10))};
    renderer->size = {2, 2};
    // A 40 by 10 picture fitted into 2 by 2 keeps its ratio: 2 wide and 2 * 10 / 40 = 0.5 high.
    // With borders it fills the whole size.
    EXPECT_TRUE(Near(renderer->WorldBounds().Size(), {2, 0.5f, 0}));
    renderer->sprite.border = SpriteBorder::All(4);
    EXPECT_TRUE(Near(renderer->WorldBounds().Size(), {2, 2, 0}));
}

} // namespace
} // namespace Engine
