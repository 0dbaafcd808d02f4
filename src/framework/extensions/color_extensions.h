/*
 * Sets a colour's alpha in place, or returns a changed copy and leaves the argument alone.
 */
#pragma once

#include "engine/core/color.h"

namespace VeskStudio::ColorExtensions {

constexpr void SetAlpha(Engine::Color& color, float a) {
    color.a = a;
}

constexpr Engine::Color WithAlpha(Engine::Color color, float a) {
    return color.WithAlpha(a);
}

} // namespace VeskStudio::ColorExtensions
