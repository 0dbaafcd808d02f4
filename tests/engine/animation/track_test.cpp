/*
 * Samples tracks at given times and checks the curve between and beyond their keys. At takes the
 * time, the clip's length and whether it loops. A key without an ease is passed through smoothly,
 * while an ease shapes the stretch that leads up to its key.
 */
#include "engine/animation/track.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(TrackTest, FlowsThroughItsKeysWithoutStoppingOrOvershooting) {
    const Track<float> track{{0.5f, 0}, {1, 1}, {1.5f, 10}, {2, 10}, {3, 2, Ease::InQuad}};
    const auto at = [&](float time) { return track.At(time, 4, false); };

    EXPECT_EQ(at(0), 0);
    EXPECT_EQ(at(1), 1);
    // The curve must still be rising while it passes the key at 1, not flatten out there.
    EXPECT_GT(at(1.01f) - at(0.99f), 0.05f);
    for (float time = 0.5f; time < 2; time += 0.01f) {
        ASSERT_LE(at(time), std::min(at(time + 0.005f), 10.f) + 1e-3f) << time;
    }
    // Halfway through the InQuad stretch a quarter of the way from 10 to 2 is done, which gives 8.
    EXPECT_FLOAT_EQ(at(2.5f), 8);
    EXPECT_EQ(at(4), 2);
}

TEST(TrackTest, ALoopFlowsRoundItsSeam) {
    const Track<float> open{{0.25f, 1}, {0.75f, -1}};
    const Track<float> closed{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};
    // Whether the keys leave the seam open or spell it out, the value must pass through 0 there
    // while rising.
    for (const Track<float>& track : {open, closed}) {
        EXPECT_NEAR(track.At(0, 1, true), 0, 1e-4f);
        EXPECT_NEAR(track.At(1, 1, true), 0, 1e-4f);
        EXPECT_GT(track.At(0.01f, 1, true), 0.03f);
        EXPECT_LT(track.At(0.99f, 1, true), -0.03f);
    }

    const Track<float> spin{{0, 0}, {1, 360, Ease::Linear}};
    EXPECT_EQ(spin.At(0.75f, 1, true), 270);
    // The very end of a looping track gives its last key and does not wrap to the first.
    EXPECT_EQ(spin.At(1, 1, true), 360);
}

TEST(TrackTest, RefusesKeysOutOfOrder) {
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_THROW((Track<float>{{1, 0}, {0.5f, 1}}), std::invalid_argument);
}

} // namespace
} // namespace Engine
