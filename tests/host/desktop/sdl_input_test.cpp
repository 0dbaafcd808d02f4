/*
 * Hands single SDL events to the input, for a screen of 1080 by 1920 pixels with two pixels to a
 * window unit, and checks the engine events that come out.
 */
#include "host/desktop/sdl_input.h"

#include <gtest/gtest.h>

#include "host/desktop/sdl_subsystem.h"

namespace Host {
namespace {

using namespace Engine;
using namespace Engine::InputEvents;

std::vector<InputEvent> OnDenseScreen(const SDL_Event& event) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const SdlSubsystem video(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SdlInput input;
    input.Handle(event, {1080, 1920}, 2);
    return input.TakeEvents();
}

TEST(SdlInput, PositionsBecomePixelsFromTheBottomLeft) {
    const auto click =
        OnDenseScreen({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}});
    ASSERT_EQ(click.size(), 2U);
    // Doubled, the click lies 200 from the left and 120 from the top, which is 1920 - 120 = 1800
    // from the bottom.
    EXPECT_EQ(std::get<MouseMove>(click[0]).position, Vec2(200, 1800));
    EXPECT_TRUE(std::get<MouseClick>(click[1]).down);

    const auto touch = OnDenseScreen({.tfinger = {.type = SDL_FINGERUP, .fingerId = -1, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(touch.size(), 1U);
    // SDL gives fingers as fractions of the window: 0.25 * 1920 = 480 from the top is 1440 from
    // the bottom.
    EXPECT_EQ(std::get<Finger>(touch[0]).position, Vec2(540, 1440));
    EXPECT_GE(std::get<Finger>(touch[0]).id, 0) << "a finger must not be taken for the mouse";
}

TEST(SdlInput, KeysGoByTheirPlaceAndNotTheirLetter) {
    // The scancode names the key's place, the sym its letter, as on a French keyboard.
    const auto stroke =
        OnDenseScreen({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z}}});
    ASSERT_EQ(stroke.size(), 1U);
    EXPECT_EQ(std::get<KeyStroke>(stroke[0]).key, Key::W);
    EXPECT_TRUE(OnDenseScreen({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_F5}}}).empty());
}

} // namespace
} // namespace Host
