#include "apps/common/sound/reverb.h"

#include <array>
#include <cmath>

#include "apps/common/sound/wave.h"

namespace Game::Synth {
namespace {

// Lengths in samples. Primes, so that the echoes never line up into a flutter.
constexpr std::array kEchoLengths{1103, 1213, 1327, 1451, 1571, 1693, 1823, 1949};
constexpr std::array kDiffuserLengths{521, 397, 277, 163};
constexpr int kVariantOffset = 30;
constexpr float kDiffusion = 0.55f;
/// The share of each new sample that passes the walls' low-pass filter.
constexpr float kBrightness = 0.55f;
/// Keeps what lies below about 200 Hz out of the room, where it would only boom.
constexpr float kRumbleTracking = 0.028f;
/// An inaudible offset that keeps a dying tail out of the slow denormal range.
constexpr float kFloor = 1e-15f;

} // namespace

Reverb::Reverb(float seconds, int variant) {
    constexpr float kSilence = 0.001f;
    for (const int length : kEchoLengths) {
        const int delay = length + variant * kVariantOffset;
        _echoes.push_back({.samples = std::vector<float>(static_cast<std::size_t>(delay)),
                           .feedback = std::pow(kSilence, static_cast<float>(delay) / (seconds * kSampleRate))});
    }
    for (const int length : kDiffuserLengths) {
        _diffusers.push_back(
            {.samples = std::vector<float>(static_cast<std::size_t>(length + variant * kVariantOffset)),
             .feedback = kDiffusion});
    }
}

float Reverb::Next(float sample) {
    _rumble += kRumbleTracking * (sample + kFloor - _rumble);
    const float input = sample - _rumble + kFloor;

    float output = 0;
    for (DelayLine& echo : _echoes) {
        output += echo.Oldest();
        echo.damped += kBrightness * (echo.Oldest() - echo.damped);
        echo.Push(input + echo.feedback * echo.damped);
    }
    output /= static_cast<float>(_echoes.size());

    for (DelayLine& diffuser : _diffusers) {
        const float stored = output + diffuser.feedback * diffuser.Oldest();
        output = diffuser.Oldest() - diffuser.feedback * stored;
        diffuser.Push(stored);
    }
    return output;
}

void Reverb::DelayLine::Push(float sample) {
    samples[position] = sample;
    if (++position == samples.size()) {
        position = 0;
    }
}

} // namespace Game::Synth
