/*
 * Checks the ease functions twice over: a sweep for exact ends and continuity, then spot values
 * worked out from the equations.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 2000;
    // Walks the enum by number, so it relies on gapless values and reaches no ease placed after
    // InOutBounce.
    for (int value = 0; value <= static_cast<int>(Ease::InOutBounce); ++value) {
        const auto ease = static_cast<Ease>(value);
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        for (float step = 0; step < kSteps; ++step) {
            // The bound fits the step count: OutCirc starts steepest, climbing about 0.032 in its
            // first 1/2000. With 1000 steps it would climb 0.045 and fail without any jump.
            ASSERT_NEAR(Evaluate(ease, step / kSteps), Evaluate(ease, (step + 1) / kSteps), 0.04f) << step;
        }
    }
}

TEST(EaseTest, FollowsTheStandardEquations) {
    const struct {
        Ease ease;
        float time, expected;
    } rows[] = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::OutExpo, 0.2f, 0.75f},       {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0877f},      {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutBounce, 0.9f, 0.988125f},
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(Evaluate(row.ease, row.time), row.expected, 1e-4f) << EnumName(row.ease);
    }
}

} // namespace
} // namespace Engine
