/*
 * Gives the pacer made-up times at 50 frames a second, so a frame lasts 20 ms and nothing really
 * waits.
 */
#include "host/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, HoldsTheRateAndDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point start(100s);
    FramePacer pacer;
    EXPECT_EQ(pacer.NextFrameAt(start, 50), start);
    EXPECT_EQ(pacer.NextFrameAt(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrameAt(start + 35ms, 50), start + 40ms);

    // This frame was due at 60 ms; the schedule restarts at 900 instead of catching up.
    EXPECT_EQ(pacer.NextFrameAt(start + 900ms, 50), start + 900ms);
    EXPECT_EQ(pacer.NextFrameAt(start + 903ms, 50), start + 920ms);
}

} // namespace
} // namespace Host
