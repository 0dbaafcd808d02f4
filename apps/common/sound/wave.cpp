/*
 * Generates mono waves and shapes them sample by sample. A source (`Tone`, `Glide` or `Noise`)
 * allocates the buffer, and the operations then work on it in place and move it along, which is
 * why they can be called only on temporaries or moved waves. The low-, high- and band-pass share
 * `Filter` and differ in the mix of its outputs, while fades, decays and tremolo are gain curves
 * passed to `Shape`. Nothing here limits the level, so that is left to whoever mixes the waves.
 */
#include "apps/common/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Game::Synth {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kPi = std::numbers::pi_v<float>;
/// Partials above this would be shrill at best, and would fold back as aliases at worst.
constexpr float kHighestPartial = 14000;
/// A sweeping filter is retuned once in this many samples.
constexpr std::size_t kRetunePeriod = 16;

float SmoothRise(float progress) {
    const float x = std::clamp(progress, 0.0f, 1.0f);
    // The curve is flat at both ends, so a fade begins and ends without a corner. A quarter of the
    // way gives 0.16, and halfway gives 0.5.
    return x * x * (3 - 2 * x);
}

} // namespace

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

float Sweep::At(float progress) const {
    // Equal steps of progress multiply the frequency by equal factors, as the ear hears pitch:
    // halfway from 400 to 1600 is 800, not 1000. Both ends must be above zero.
    return from * std::pow(to / from, progress);
}

Wave Wave::Tone(float hertz, float seconds, std::initializer_list<Partial> partials) {
    Wave wave(seconds);
    for (const Partial& partial : partials) {
        if (hertz * partial.ratio > kHighestPartial) {
            continue;
        }
        // A damped sine obeys a two-term recurrence, which is far cheaper than calling sin and exp.
        const double step = kTurn * hertz * partial.ratio / kSampleRate;
        // The factor per sample that leaves 1/e, about 0.37, after `decay` seconds.
        const double damping = partial.decay > 0 ? std::exp(-1.0 / (partial.decay * kSampleRate)) : 1.0;
        const double feedback = 2 * damping * std::cos(step);
        constexpr float kDecaysUntilInaudible = 14;
        // After 14 decays the level is e^-14, under a millionth, far below one step of 16-bit
        // sound, so the rest of the partial need not be computed.
        const std::size_t audible = partial.decay > 0 ? SamplesIn(partial.decay * kDecaysUntilInaudible) : SIZE_MAX;
        double current = 0;
        // The recurrence needs two samples to start from: the sine at phase zero, which is 0, and
        // the one after it.
        double next = partial.level * damping * std::sin(step);
        for (float& sample : std::span(wave._samples).first(std::min(audible, wave._samples.size()))) {
            sample += static_cast<float>(current);
            const double after = feedback * next - damping * damping * current;
            current = next;
            next = after;
        }
    }
    return wave;
}

Wave Wave::Glide(Sweep hertz, float seconds) {
    Wave wave(seconds);
    const auto count = static_cast<float>(wave._samples.size());
    double phase = 0;
    for (std::size_t i = 0; i < wave._samples.size(); ++i) {
        wave._samples[i] = static_cast<float>(std::sin(phase));
        // The phase is summed up step by step. Multiplying the current frequency by the time would
        // bend the pitch wrongly as soon as the frequency moves.
        phase += kTurn * hertz.At(static_cast<float>(i) / count) / kSampleRate;
    }
    return wave;
}

Wave Wave::Noise(float seconds, std::uint32_t seed) {
    Wave wave(seconds);
    Dice dice(seed);
    for (float& sample : wave._samples) {
        sample = dice.Between(-1, 1);
    }
    return wave;
}

Wave Wave::LowPass(Sweep hertz, float q) && {
    return std::move(*this).Filter(hertz, q, {.low = 1});
}

Wave Wave::HighPass(Sweep hertz, float q) && {
    return std::move(*this).Filter(hertz, q, {.high = 1});
}

Wave Wave::BandPass(Sweep hertz, float q) && {
    // At its centre the band output is amplified by `q`, so dividing by it keeps the centre at its
    // original level however narrow the band.
    return std::move(*this).Filter(hertz, q, {.band = 1 / q});
}

Wave Wave::Filter(Sweep hertz, float q, FilterMix mix) && {
    const auto count = static_cast<float>(_samples.size());
    float gain = 0;
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        if (i % kRetunePeriod == 0) {
            // The first sample always gets here, so the initial zero is never used. The frequency
            // must stay below half the sample rate, where the tangent runs off to infinity.
            gain = std::tan(kPi * hertz.At(static_cast<float>(i) / count) / kSampleRate);
        }
        // The three outputs depend on one another within the same sample. Solving for the high one
        // first removes that circle, and the other two then follow from it, so this order matters.
        const float high = (_samples[i] - (gain + 1 / q) * bandState - lowState) / (1 + gain * (gain + 1 / q));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        _samples[i] = mix.low * low + mix.band * band + mix.high * high;
    }
    return std::move(*this);
}

Wave Wave::Shape(auto gain) && {
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] *= gain(static_cast<float>(i) / kSampleRate);
    }
    return std::move(*this);
}

Wave Wave::Fade(float attack, float release) && {
    const float length = Seconds();
    // Both times are divisors and must be above zero. If they overlap, the two curves multiply and
    // the wave never reaches full level.
    return std::move(*this).Shape(
        [=](float time) { return SmoothRise(time / attack) * SmoothRise((length - time) / release); });
}

Wave Wave::Decay(float seconds) && {
    return std::move(*this).Shape([=](float time) { return std::exp(-time / seconds); });
}

Wave Wave::Swell() && {
    const float half = Seconds() / 2;
    return std::move(*this).Fade(half, half);
}

Wave Wave::Tremolo(float hertz, float depth) && {
    // The gain starts at 1 and is lowest half a period later: a depth of 0.35 swings it between 1
    // and 0.65.
    return std::move(*this).Shape([=](float time) { return 1 - depth * (1 - std::cos(2 * kPi * hertz * time)) / 2; });
}

Wave Wave::Mix(const Wave& other, float level) && {
    _samples.resize(std::max(_samples.size(), other._samples.size()));
    for (std::size_t i = 0; i < other._samples.size(); ++i) {
        _samples[i] += level * other._samples[i];
    }
    return std::move(*this);
}

float Dice::Between(float low, float high) {
    // A 64-bit linear congruential generator, of which only the top 24 bits are used.
    _state = (_state + 1) * 6364136223846793005ULL;
    return low + (high - low) * static_cast<float>(_state >> 40) / (1 << 24);
}

} // namespace Game::Synth
