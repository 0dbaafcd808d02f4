#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Game::Synth {

inline constexpr float kSampleRate = Engine::Pcm::kSampleRate;

std::size_t SamplesIn(double seconds);

/// A frequency that moves evenly in pitch over the length of a wave. A plain number is one that stays.
struct Sweep {
    Sweep(float hertz) : from(hertz), to(hertz) {} // NOLINT(google-explicit-constructor)
    Sweep(float fromHertz, float toHertz) : from(fromHertz), to(toHertz) {}

    float At(float progress) const;

    float from;
    float to;
};

/// One sine of a timbre.
struct Partial {
    /// Its frequency as a multiple of the note's.
    float ratio = 1;
    float level = 1;
    /// Seconds in which it falls to a third; 0 holds it.
    float decay = 0;
};

/// A piece of mono sound: made by one of the sources, then shaped by a chain of operations.
///
///     Wave::Noise(0.3f).BandPass({400, 2000}, 2).Swell()
class Wave {
public:
    static Wave Tone(float hertz, float seconds, std::initializer_list<Partial> partials);
    /// A sine that slides.
    static Wave Glide(Sweep hertz, float seconds);
    /// White noise; the same seed gives the same noise.
    static Wave Noise(float seconds, std::uint32_t seed = 1);

    /// The filters keep what lies below, above or around a frequency. A higher `q` rings more.
    Wave LowPass(Sweep hertz, float q = 0.7f) &&;
    Wave HighPass(Sweep hertz, float q = 0.7f) &&;
    Wave BandPass(Sweep hertz, float q) &&;

    /// Rises from silence over `attack` seconds and returns to it over the last `release`, so that it does not click.
    Wave Fade(float attack, float release) &&;
    /// Falls to a third every `seconds`, like something struck.
    Wave Decay(float seconds) &&;
    /// Rises to the middle and falls to the end.
    Wave Swell() &&;
    /// Dips in level by `depth` (0 to 1), `hertz` times a second.
    Wave Tremolo(float hertz, float depth) &&;
    /// Adds another wave from the start, growing if that one is longer.
    Wave Mix(const Wave& other, float level = 1) &&;

    std::span<const float> Samples() const { return _samples; }

private:
    explicit Wave(float seconds) : _samples(SamplesIn(seconds)) {}

    /// How much of each of a state-variable filter's three outputs is heard.
    struct FilterMix {
        float low = 0;
        float band = 0;
        float high = 0;
    };

    Wave Filter(Sweep hertz, float q, FilterMix mix) &&;
    /// Multiplies by `gain(seconds since the start)`.
    Wave Shape(auto gain) &&;
    float Seconds() const { return static_cast<float>(_samples.size()) / kSampleRate; }

    std::vector<float> _samples;
};

/// Repeatable chance, for the small differences that keep a sound from being mechanical.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    float Between(float low, float high);

private:
    std::uint64_t _state;
};

} // namespace Game::Synth
