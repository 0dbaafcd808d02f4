#pragma once

#include <vector>

namespace Game::Synth {

/// A soft room for one channel: parallel damped echoes, smeared by a chain of all-pass filters.
class Reverb {
public:
    /// Rings for `seconds`. Rooms of different `variant` are alike but unrelated, which makes a pair of them wide.
    Reverb(float seconds, int variant);

    /// Takes one sample and gives the room's answer, without the sample itself.
    float Next(float sample);

private:
    struct DelayLine {
        std::vector<float> samples;
        float feedback = 0;
        float damped = 0;
        std::size_t position = 0;

        float Oldest() const { return samples[position]; }
        void Push(float sample);
    };

    std::vector<DelayLine> _echoes;
    std::vector<DelayLine> _diffusers;
    float _rumble = 0;
};

} // namespace Game::Synth
