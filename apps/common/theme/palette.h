#pragma once

#include "engine/core/color.h"

/// The studio's look for screens and signs: bright, rounded and pastel. Sizes are canvas units.
namespace Game::Theme {

using namespace Engine;

/// The shades of one colour on something chunky.
struct Tone {
    Color light;
    Color face;
    /// The thick underside.
    Color lip;
    /// The outline, also of text on it.
    Color edge;

    bool operator==(const Tone&) const = default;
};

/// Green buys and confirms, blue is neutral, red closes and fails, yellow rewards, pink and purple head things.
inline constexpr Tone kGreen{Color::Hex(0xA4F2A0), Color::Hex(0x5FD978), Color::Hex(0x35AE5C), Color::Hex(0x1F7549)};
inline constexpr Tone kBlue{Color::Hex(0xA3E6FF), Color::Hex(0x55C4FA), Color::Hex(0x3497E0), Color::Hex(0x245CA6)};
inline constexpr Tone kRed{Color::Hex(0xFFADB0), Color::Hex(0xFF6F7D), Color::Hex(0xDB475F), Color::Hex(0x942A4A)};
inline constexpr Tone kYellow{Color::Hex(0xFFEE9C), Color::Hex(0xFFCB3D), Color::Hex(0xF59B23), Color::Hex(0xA65B1B)};
inline constexpr Tone kPink{Color::Hex(0xFFB8D6), Color::Hex(0xFF7FB2), Color::Hex(0xE35591), Color::Hex(0x992E6A)};
inline constexpr Tone kPurple{Color::Hex(0xCDBAFF), Color::Hex(0xA585FF), Color::Hex(0x7D5CE0), Color::Hex(0x4F349C)};
inline constexpr Tone kGrey{Color::Hex(0xE2DCEA), Color::Hex(0xC4BAD1), Color::Hex(0x9E92B0), Color::Hex(0x6B5E80)};
/// Cards and pills.
inline constexpr Tone kPaper{Color::Hex(0xFFFFFF), Color::Hex(0xFFF9F3), Color::Hex(0xEBD5E6), Color::Hex(0x4A2C5A)};

/// Text on paper, and the outline of icons.
inline constexpr Color kInk = kPaper.edge;
inline constexpr Color kSoftInk = Color::Hex(0x94789F);
/// A sunken area on paper: the back of a row, a field.
inline constexpr Color kWell = Color::Hex(0xF6E7F1);
/// What dims the game behind a dialog.
inline constexpr Color kDusk = Color::Hex(0x2E1745, 0.62f);

/// The least width and height of anything that is touched: 48 dp.
inline constexpr float kTouchSize = 72;
/// Between the HUD and the edge of the screen.
inline constexpr float kScreenMargin = 16;

} // namespace Game::Theme
