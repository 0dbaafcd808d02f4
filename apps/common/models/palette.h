/*
 * Names the shared colours as compile-time constants and gives two ways to shade them, so that a
 * model can take one colour and derive its light and dark parts from it. `kWhite` is brought in
 * from the engine, so code that opens this namespace finds it beside the others.
 */
#pragma once

#include "apps/common/prelude.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

/// The studio's colours: bright, soft and a little warm. Even the darkest has a hue, so nothing reads as a hole.
namespace Game::Palette {

using Engine::kWhite;
inline constexpr Color kCream = Color::Hex(0xFFF3DF);
inline constexpr Color kCloud = Color::Hex(0xE6E9F5);
inline constexpr Color kSteel = Color::Hex(0xB9C3DA);
inline constexpr Color kSlate = Color::Hex(0x737C9E);
// Also draws the silhouette line of portraits and the rim of `PointerArrow`, so a change here
// shows in both.
inline constexpr Color kInk = Color::Hex(0x3A3152);

inline constexpr Color kBlush = Color::Hex(0xFFD3DF);
inline constexpr Color kPink = Color::Hex(0xFF93BA);
inline constexpr Color kRose = Color::Hex(0xF7508F);
inline constexpr Color kRed = Color::Hex(0xF2505D);
inline constexpr Color kCoral = Color::Hex(0xFF8577);
inline constexpr Color kPeach = Color::Hex(0xFFC7A3);
inline constexpr Color kOrange = Color::Hex(0xFF9D42);
inline constexpr Color kGold = Color::Hex(0xFFBE2E);
inline constexpr Color kYellow = Color::Hex(0xFFDA4D);
inline constexpr Color kButter = Color::Hex(0xFFEFA8);
inline constexpr Color kLime = Color::Hex(0xB2E568);
inline constexpr Color kGreen = Color::Hex(0x63CC6B);
inline constexpr Color kForest = Color::Hex(0x35A065);
inline constexpr Color kMint = Color::Hex(0xA6EDD2);
inline constexpr Color kTeal = Color::Hex(0x35C6B9);
inline constexpr Color kWater = Color::Hex(0x6ADCF5);
inline constexpr Color kIce = Color::Hex(0xCDEEFF);
inline constexpr Color kSky = Color::Hex(0x8CCBFF);
inline constexpr Color kBlue = Color::Hex(0x479AF5);
inline constexpr Color kNavy = Color::Hex(0x42559E);
inline constexpr Color kLilac = Color::Hex(0xDCC4FF);
inline constexpr Color kPurple = Color::Hex(0xA268F0);
inline constexpr Color kPlum = Color::Hex(0x7444B8);

inline constexpr Color kSand = Color::Hex(0xF2D6A6);
inline constexpr Color kWood = Color::Hex(0xDDA56E);
inline constexpr Color kWalnut = Color::Hex(0xA66C49);
inline constexpr Color kCocoa = Color::Hex(0x6B4034);

inline constexpr Color kSkinFair = Color::Hex(0xFFDCC4);
inline constexpr Color kSkinWarm = Color::Hex(0xF7C39C);
inline constexpr Color kSkinOlive = Color::Hex(0xDDA273);
inline constexpr Color kSkinDeep = Color::Hex(0xC0845C);

/// Towards white.
inline Color Lighter(Color color, float amount = 0.3f) {
    // An `amount` of 0 keeps the colour and 1 gives `kWhite`.
    return Lerp(color, kWhite, amount);
}

/// Towards a violet shadow rather than black, which keeps pastels clean.
inline Color Darker(Color color, float amount = 0.2f) {
    // The target keeps half the blue but only a quarter of the green, and alpha is unchanged.
    // White at 0.2 gives (0.88, 0.85, 0.9), as green becomes 1 - 0.2 * 0.75 = 0.85.
    return Lerp(color, Color{color.r * 0.4f, color.g * 0.25f, color.b * 0.5f, color.a}, amount);
}

} // namespace Game::Palette
