/*
 * Maps the time of a motion, 0 to 1, to the share of the way covered. Each family is one function
 * that starts at or near 0 and reaches 1 at time 1; templates derive the mirrored and the
 * two-sided forms from it at compile time. `Evaluate` settles both ends itself and picks the curve
 * for everything between.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// Each family is given by its `In` form; the other two are made from it by mirroring.
using Shape = float (*)(float);

// Turns the curve half round about its centre: for Power<2> at 0.25 this is 1 - 0.75 * 0.75 =
// 0.4375.
template <Shape In>
float Out(float t) {
    return 1 - In(1 - t);
}

// At t = 0.5 both branches come to a half, provided that `In(1)` is 1; a shape that ended
// elsewhere would jump in the middle.
template <Shape In>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

template <int Exponent>
float Power(float t) {
    if constexpr (Exponent == 1) {
        return t;
    } else {
        return t * Power<Exponent - 1>(t);
    }
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

/// Both of these pull back by a tenth of the whole way: the half curve has only half the way to do it in.
constexpr float kPullBack = 1.70158f;
constexpr float kHalfPullBack = kPullBack * 1.525f;

// Below zero while t is less than pullBack / (pullBack + 1), about 0.63 for `kPullBack`, and
// exactly 1 at t = 1.
float Back(float t, float pullBack) {
    return t * t * ((pullBack + 1) * t - pullBack);
}

// `Shape` takes one argument, and that type is what selects this overload when `Back` is passed to
// `Out`.
float Back(float t) {
    return Back(t, kPullBack);
}

float HalfBack(float t) {
    return Back(t, kHalfPullBack);
}

constexpr float kSwingPeriod = 0.3f;

// Counting the angle back from t = 1 puts a crest of the cosine there, so the growing swings
// arrive at 1.
float Elastic(float t, float period) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / period);
}

float Elastic(float t) {
    return Elastic(t, kSwingPeriod);
}

// `InOut` runs its shape at double speed, so this period of 0.45 takes 0.225 of the whole time.
float HalfElastic(float t) {
    return Elastic(t, kSwingPeriod * 1.5f);
}

/// Four arcs of one parabola, each half as long as the next.
float Bounce(float t) {
    struct Arc {
        float end, middle, height;
    };
    // Each height is the square of half the arc's width, which brings the arc down to 0 at its
    // ends: the second runs from 1 to 2 and rises 0.5 * 0.5 = 0.25.
    constexpr float kLength = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kLength, 2.625f, 0.015625f}};

    // Measured back from the end, so t = 1 is x = 0, the top of the tallest arc.
    const float x = (1 - t) * kLength;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) {
            return arc.height - Power<2>(x - arc.middle);
        }
    }
    return 0;
}

} // namespace

// The ends are settled before the switch because a curve may miss them: Expo(0) is 1/1024, not 0.
float Evaluate(Ease ease, float time) {
    if (time <= 0) {
        return 0;
    }
    if (time >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out<Sine>(time);
        case Ease::InOutSine: return InOut<Sine>(time);
        case Ease::InQuad: return Power<2>(time);
        case Ease::OutQuad: return Out<Power<2>>(time);
        case Ease::InOutQuad: return InOut<Power<2>>(time);
        case Ease::InCubic: return Power<3>(time);
        case Ease::OutCubic: return Out<Power<3>>(time);
        case Ease::InOutCubic: return InOut<Power<3>>(time);
        case Ease::InQuart: return Power<4>(time);
        case Ease::OutQuart: return Out<Power<4>>(time);
        case Ease::InOutQuart: return InOut<Power<4>>(time);
        case Ease::InQuint: return Power<5>(time);
        case Ease::OutQuint: return Out<Power<5>>(time);
        case Ease::InOutQuint: return InOut<Power<5>>(time);
        case Ease::InExpo: return Expo(time);
        case Ease::OutExpo: return Out<Expo>(time);
        case Ease::InOutExpo: return InOut<Expo>(time);
        case Ease::InCirc: return Circ(time);
        case Ease::OutCirc: return Out<Circ>(time);
        case Ease::InOutCirc: return InOut<Circ>(time);
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out<Back>(time);
        case Ease::InOutBack: return InOut<HalfBack>(time);
        case Ease::InElastic: return Elastic(time);
        case Ease::OutElastic: return Out<Elastic>(time);
        case Ease::InOutElastic: return InOut<HalfElastic>(time);
        case Ease::InBounce: return Bounce(time);
        case Ease::OutBounce: return Out<Bounce>(time);
        case Ease::InOutBounce: return InOut<Bounce>(time);
    }
    return time;
}

} // namespace Engine
