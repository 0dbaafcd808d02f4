/*
 * Lays a string of notes out on a track, one `gap` apart; an empty string adds nothing.
 */
#include "apps/common/sound/flourish.h"

#include "apps/common/sound/notation.h"

namespace Game::Synth {

void Play(Track& track, const Flourish& flourish) {
    constexpr float kWidth = 0.7f;
    const std::vector<float> notes = Frequencies(flourish.notes);
    const auto count = static_cast<float>(notes.size());
    float index = 0;
    for (const float hertz : notes) {
        // Three notes are panned to about -0.23, 0 and 0.23; a single note stays in the middle.
        track.Add(flourish.at + index * flourish.gap, flourish.instrument(hertz, flourish.hold),
                  {.level = flourish.level, .pan = kWidth * ((index + 0.5f) / count - 0.5f)});
        ++index;
    }
}

} // namespace Game::Synth
