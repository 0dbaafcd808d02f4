/*
 * Wraps easing curves as functions from a start, an end and a share of time to a value. `ShareAt`
 * evaluates the engine's curve, or `Spring` where the table has none; the derivative is estimated
 * from two such evaluations.
 */
#include "framework/utilities/easing_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/tween/ease.h"

namespace VeskStudio::EasingFunction {
namespace {

constexpr float kSlopeStep = 0.001f;

/// The engine's curve for each `Ease`, in its order. The engine has no spring.
constexpr auto kEngineEases = [] {
    using enum Engine::Ease;
    // Indexed by the numeric value of this namespace's `Ease`, so both lists must keep the same
    // order. An enumerator inserted in only one of them would shift every later curve.
    return std::to_array<std::optional<Engine::Ease>>({
        // clang-format off
        InQuad, OutQuad, InOutQuad,
        InCubic, OutCubic, InOutCubic,
        InQuart, OutQuart, InOutQuart,
        InQuint, OutQuint, InOutQuint,
        InSine, OutSine, InOutSine,
        InExpo, OutExpo, InOutExpo,
        InCirc, OutCirc, InOutCirc,
        Linear,
        std::nullopt,
        InBounce, OutBounce, InOutBounce,
        InBack, OutBack, InOutBack,
        InElastic, OutElastic, InOutElastic,
        // clang-format on
    });
}();

// Gives exactly 0 at 0 and 1 at 1. Beyond 1 the base of `std::pow` would be negative and the
// result NaN, which is why `ShareAt` clamps first.
float Spring(float v) {
    const float swing = std::sin(v * std::numbers::pi_v<float> * (0.2f + 2.5f * v * v * v));
    return (swing * std::pow(1 - v, 2.2f) + v) * (1 + 1.2f * (1 - v));
}

float ShareAt(Ease ease, float value) {
    const auto engineEase = kEngineEases.at(static_cast<std::size_t>(ease));
    return engineEase ? Engine::Evaluate(*engineEase, value) : Spring(std::clamp(value, 0.0f, 1.0f));
}

} // namespace

Function GetEasingFunction(Ease ease) {
    return [ease](float start, float end, float value) { return start + (end - start) * ShareAt(ease, value); };
}

Function GetEasingFunctionDerivative(Ease ease) {
    return [ease](float start, float end, float value) {
        // At 0.5 the samples lie at 0.499 and 0.501. At 0 they are 0 and 0.001, so the slope
        // becomes one-sided; the clamps keep them apart, and the division is never by zero.
        const float before = std::clamp(value - kSlopeStep, 0.0f, 1 - kSlopeStep);
        const float after = std::clamp(value + kSlopeStep, kSlopeStep, 1.0f);
        return (end - start) * (ShareAt(ease, after) - ShareAt(ease, before)) / (after - before);
    };
}

} // namespace VeskStudio::EasingFunction
