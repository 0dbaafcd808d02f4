/*
 * A plain value of four floats whose arithmetic works channel by channel, alpha included. Nothing
 * is clamped, so results may leave 0..1.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour as it is seen on screen (sRGB), each channel 0..1, with straight alpha. Starts as opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From a designer's `0xRRGGBB`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds before the mask: `0xFF8000` gives 255, 128 and 0, so 1, about 0.5 and 0.
        // Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Two opaque colours add up to an alpha of 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Fades as well as darkens: `kWhite * 0.5f` is a half-transparent grey.
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }

    static void Describe(auto& type) {
        type.Field("r", &Color::r);
        type.Field("g", &Color::g);
        type.Field("b", &Color::b);
        type.Field("a", &Color::a);
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its hidden colour is black, which shows as grey halfway through a channel-wise blend to white.
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace Engine
