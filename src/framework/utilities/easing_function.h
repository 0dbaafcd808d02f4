#pragma once

#include <functional>

/// The standard easing curves as plain functions, for code that does not tween.
namespace VeskStudio::EasingFunction {

enum class Ease {
    // clang-format off
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    // clang-format on
};

/// `value` is the share of the time, clamped to [0, 1].
using Function = std::function<float(float start, float end, float value)>;

/// start + (end - start) × curve(value)
Function GetEasingFunction(Ease ease);

/// The slope of that function by `value`, measured over a thousandth of the time to either side.
Function GetEasingFunctionDerivative(Ease ease);

} // namespace VeskStudio::EasingFunction
