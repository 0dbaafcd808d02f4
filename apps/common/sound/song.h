#pragma once

#include <map>
#include <span>
#include <string_view>
#include <tuple>

#include "apps/common/sound/instruments.h"
#include "apps/common/sound/notation.h"
#include "apps/common/sound/track.h"

namespace Game::Synth {

/// An instrument and where it stands in the band.
struct Musician {
    Instrument instrument = nullptr;
    Placement placement{};
    /// Octaves above what is written.
    int octave = 0;
};

/// A chord's notes from the bass up, such as "F2 A3 C4 E4".
using Chord = std::string_view;

/// A looping piece of music in four-four time, written line by line in the notation of `ParseLine`.
class Song {
public:
    struct Form {
        int bars = 0;
        float beatsPerMinute = 100;
        /// How late the off-beats come, as a share of a step.
        float swing = 0;
    };

    explicit Song(Form form);

    /// Plays a line whose strokes are notes.
    void Melody(const Musician& musician, int firstBar, std::string_view line);
    /// Plays one chord a bar, repeating `pattern`. Its strokes are digits that pick the chord's notes ("0" is the
    /// bass, "123" a strummed triad), or "f" for the fifth above the bass.
    void Accompany(const Musician& musician, int firstBar, std::span<const Chord> chords, std::string_view pattern);
    /// Repeats a pattern for `bars`. Its strokes are "X" for an accent and "x" for a soft hit.
    void Drum(const Wave& hit, Placement placement, int firstBar, int bars, std::string_view pattern);

    /// The finished loop, in a gentle room.
    Track Finish() &&;

private:
    void PlayNote(const Musician& musician, float hertz, int step, int steps, double delay = 0);
    /// Adds a wave the way a person would play it: a little early or late, a little louder or softer.
    void Perform(const Wave& wave, Placement placement, double at);
    double TimeOf(int step) const;

    Form _form;
    double _stepSeconds;
    Track _track;
    Dice _dice{1};
    /// A piece uses few different notes, many times each.
    std::map<std::tuple<std::uintptr_t, float, int>, Wave> _notes;
};

} // namespace Game::Synth
