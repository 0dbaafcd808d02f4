#pragma once

#include <string_view>
#include <vector>

namespace Game::Synth {

/// A bar is written as eight steps, each an eighth note.
inline constexpr int kStepsPerBar = 8;

/// The frequency of a note such as "A4" (440 Hz), "F#3" or "Bb5". Throws `std::invalid_argument` for anything else.
float Hertz(std::string_view note);

/// The frequencies of notes separated by spaces.
std::vector<float> Frequencies(std::string_view notes);

/// Something that is played in a line of music.
struct Stroke {
    std::string_view symbol;
    int step = 0;
    int steps = 1;
};

/// A line of music, taken apart.
struct Line {
    std::vector<Stroke> strokes;
    int steps = 0;
};

/// Reads one word for each step: "-" holds the stroke before it, "." is a rest, and any other word starts a stroke.
/// A "|" may stand between bars. Throws `std::invalid_argument` for a bar that is too long or too short.
///
///     "A4 - C5 - F5 - - E5 | - - C5 - - - . ."
Line ParseLine(std::string_view text);

} // namespace Game::Synth
