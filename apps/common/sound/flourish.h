#pragma once

#include <string_view>

#include "apps/common/sound/instruments.h"
#include "apps/common/sound/track.h"

namespace Game::Synth {

/// A quick run of notes: the stuff that chimes and fanfares are made of.
struct Flourish {
    Instrument instrument = nullptr;
    /// Separated by spaces.
    std::string_view notes;
    double at = 0;
    /// Seconds from one note to the next; 0 makes a chord.
    float gap = 0;
    /// Seconds for which each note is held.
    float hold = 0.1f;
    float level = 1;
};

/// Adds the notes, spread a little from left to right.
void Play(Track& track, const Flourish& flourish);

} // namespace Game::Synth
