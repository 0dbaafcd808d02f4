/*
 * Mixes mono waves into stereo buffers of fixed length and turns the result into 16-bit samples.
 * Whether a track loops decides what happens at its edges: a loop wraps sound round to its start
 * and warms up its reverb, while a one-shot drops the excess and fades out. Reverb works in place
 * on what has been mixed so far, so waves added after it stay dry. `Clip` defers all of this by
 * wrapping the recipe and the mastering in a function.
 */
#include "apps/common/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "apps/common/sound/reverb.h"

namespace Game::Synth {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// The share of a one-shot's length over which it fades out.
constexpr float kFadeOutShare = 0.2f;

} // namespace

Track::Track(double seconds, bool loops) : _loops(loops) {
    for (auto& channel : _channels) {
        // At least one sample is kept even for a length of zero, because `Add` and `Reverberate`
        // take remainders by the length.
        channel.resize(std::max<std::size_t>(SamplesIn(seconds), 1));
    }
}

void Track::Add(double at, const Wave& wave, Placement placement) {
    Add(SamplesIn(at), wave.Samples(), placement);
}

void Track::Add(std::size_t start, std::span<const float> samples, Placement placement) {
    // The pan becomes an angle, so the squares of the two levels add up to the same power at any
    // position. In the centre each side gets about 0.71 of the level, not half.
    const float angle = (placement.pan + 1) / 2 * kQuarterTurn;
    const std::array levels{placement.level * std::cos(angle), placement.level * std::sin(angle)};
    while (!samples.empty() && (_loops || start < Length())) {
        // In a loop of 100 samples, 25 samples from 90 on are mixed as 10 at the end and 15 at the
        // start. In a one-shot the second round is never reached, since `start` is then at the
        // end.
        start %= Length();
        const std::size_t count = std::min(samples.size(), Length() - start);
        for (std::size_t side = 0; side < _channels.size(); ++side) {
            for (std::size_t i = 0; i < count; ++i) {
                _channels[side][start + i] += levels[side] * samples[i];
            }
        }
        samples = samples.subspan(count);
        start += count;
    }
}

void Track::AddBed(const Wave& wave, Placement placement) {
    std::vector<float> samples(wave.Samples().begin(), wave.Samples().end());
    const std::size_t overhang = samples.size() - std::min(samples.size(), Length());
    for (std::size_t i = 0; i < overhang; ++i) {
        // The two ends are unrelated noise, so it is their power that has to add up to one.
        const float angle = kQuarterTurn * static_cast<float>(i) / static_cast<float>(overhang);
        samples[i] *= std::sin(angle);
        // When wrapped, this sample lands on the one scaled above. The tail starts at full level,
        // so it carries on smoothly from the loop's last sample while the head fades in.
        samples[Length() + i] *= std::cos(angle);
    }
    Add(0, samples, placement);
}

void Track::Reverberate(float level, float seconds) {
    for (std::size_t side = 0; side < _channels.size(); ++side) {
        auto& channel = _channels[side];
        Reverb room(seconds, static_cast<int>(side));
        if (_loops) {
            // The room already rings with the end of the loop when its start comes round.
            const std::size_t warmUp = SamplesIn(2 * seconds);
            for (std::size_t i = warmUp; i > 0; --i) {
                // This feeds the samples that precede the start, ending with the last of the loop.
                // With 100 samples, `i` = 250 reads index 50, and the outer remainder turns 100
                // into 0. It has to come before the mixing below, which overwrites the dry
                // samples.
                room.Next(channel[(Length() - i % Length()) % Length()]);
            }
        }
        for (float& sample : channel) {
            sample += level * room.Next(sample);
        }
    }
}

Engine::Pcm Track::Master(float peak) const {
    const auto length = static_cast<float>(Length());
    std::array<float, Engine::Pcm::kChannels> offsets{};
    float loudest = 0;
    for (std::size_t side = 0; side < _channels.size(); ++side) {
        // A one-shot has to start from zero, so only a loop can be centred by shifting it.
        if (_loops) {
            offsets[side] =
                static_cast<float>(std::reduce(_channels[side].begin(), _channels[side].end(), 0.0)) / length;
        }
        for (const float sample : _channels[side]) {
            // Both sides share one maximum and hence one scale, which preserves the stereo
            // balance. It is taken before the fade, so a one-shot that is loudest in its tail ends
            // up below `peak`.
            loudest = std::max(loudest, std::abs(sample - offsets[side]));
        }
    }

    const float scale = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) * INT16_MAX / loudest : 0;
    Engine::Pcm pcm;
    pcm.samples.reserve(Length() * _channels.size());
    for (std::size_t i = 0; i < Length(); ++i) {
        // With 1000 samples the fade runs from index 799 to 999, where it reaches exactly zero.
        const float fade = _loops ? 1 : std::min(1.0f, static_cast<float>(Length() - 1 - i) / (kFadeOutShare * length));
        for (std::size_t side = 0; side < _channels.size(); ++side) {
            pcm.samples.push_back(static_cast<std::int16_t>((_channels[side][i] - offsets[side]) * scale * fade));
        }
    }
    return pcm;
}

Engine::AudioClip Clip(std::string name, float peak, std::function<Track()> compose) {
    return {std::move(name), [peak, compose = std::move(compose)] { return compose().Master(peak); }};
}

} // namespace Game::Synth
