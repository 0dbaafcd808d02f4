#pragma once

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"

namespace Testing {

/// Renders a clip and checks that it is audible, leaves room for other sounds, and is centred on zero.
inline std::vector<std::int16_t> RenderBalanced(const Engine::AudioClip& clip) {
    const std::vector<std::int16_t> samples = clip.Render().samples;
    if (samples.empty()) {
        throw std::runtime_error(clip.Name() + " is empty");
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(highest - lowest, 0.1 * INT16_MAX) << clip.Name();
    EXPECT_LT(std::max(-lowest, +highest), 0.7 * INT16_MAX) << clip.Name();
    const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    EXPECT_NEAR(mean, 0, 0.002 * INT16_MAX) << clip.Name();
    return samples;
}

/// A one-shot starts from silence and returns to it.
inline void ExpectCleanOneShot(const Engine::AudioClip& clip) {
    const auto samples = RenderBalanced(clip);
    EXPECT_EQ(samples.front(), 0) << clip.Name();
    EXPECT_EQ(samples.back(), 0) << clip.Name();
}

/// The step from a loop's end to its start is no steeper than the steps on either side of it.
inline void ExpectSeamlessLoop(const Engine::AudioClip& clip) {
    constexpr std::size_t kStride = Engine::Pcm::kChannels;
    constexpr std::size_t kNeighbours = 200 * kStride;
    const auto samples = RenderBalanced(clip);
    const auto stepInto = [&](std::size_t i) {
        return std::abs(samples[i] - samples[(i + samples.size() - kStride) % samples.size()]);
    };
    int steepest = 1;
    for (std::size_t i = kStride; i < kNeighbours; ++i) {
        steepest = std::max({steepest, stepInto(i), stepInto(samples.size() - i)});
    }
    EXPECT_LE(std::max(stepInto(0), stepInto(1)), steepest) << clip.Name();
}

} // namespace Testing
