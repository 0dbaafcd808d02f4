/*
 * Reads music written as text. Both entry points split their text into words at the spaces:
 * Frequencies turns each word into a pitch through Hertz, while ParseLine only works out when each
 * word starts and how long it lasts. ParseLine does not check that a symbol is a note.
 */
#include "apps/common/sound/notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Game::Synth {
namespace {

// A letter's index is its distance from C in semitones, with dots for the notes between: F is at
// 5, A at 9.
constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
constexpr int kOctave = 12;
constexpr float kConcertPitch = 440;
constexpr int kConcertPitchSemitone = 4 * kOctave + 9;

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // Without another space `find` gives npos, which is cut down to the rest of the text.
        // Repeated spaces give a length of 0 and no word.
        const std::size_t length = std::min(text.find(' '), text.size());
        if (length > 0) {
            words.push_back(text.substr(0, length));
        }
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return words;
}

} // namespace

float Hertz(std::string_view note) {
    // The size is tested first, so an empty or short note is never indexed out of range.
    const bool wellFormed = (note.size() == 2 || (note.size() == 3 && (note[1] == '#' || note[1] == 'b'))) &&
                            note.front() >= 'A' && note.front() <= 'G' && note.back() >= '0' && note.back() <= '9';
    if (!wellFormed) {
        throw std::invalid_argument("Not a note: " + std::string(note));
    }
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // "F#3" is 3 * 12 + 5 + 1 = 42, which is 15 semitones below A4 at 57 and so about 185 Hz.
    const int semitone = (note.back() - '0') * kOctave + static_cast<int>(kSemitones.find(note.front())) + accidental;
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertPitchSemitone) / kOctave);
}

std::vector<float> Frequencies(std::string_view notes) {
    std::vector<float> frequencies;
    for (const std::string_view note : Words(notes)) {
        frequencies.push_back(Hertz(note));
    }
    return frequencies;
}

Line ParseLine(std::string_view text) {
    Line line;
    const auto endBar = [&] {
        // Zero is a multiple of eight too, so it needs its own test to reject empty text and a
        // leading "|".
        if (line.steps == 0 || line.steps % kStepsPerBar != 0) {
            throw std::invalid_argument("A bar does not have eight steps in: " + std::string(text));
        }
    };
    // Tells whether a "-" has a stroke to lengthen. After a rest or at the very start it only
    // counts as a step, and `back()` is not called on an empty list. Bar lines leave it alone, so
    // a stroke can be held across them.
    bool sounding = false;
    for (const std::string_view word : Words(text)) {
        if (word == "|") {
            endBar();
            continue;
        }
        if (word != "-") {
            sounding = word != ".";
            if (sounding) {
                // The symbol is a view into `text`, so the caller must keep that text alive for as
                // long as the line is used.
                line.strokes.push_back({.symbol = word, .step = line.steps});
            }
        } else if (sounding) {
            ++line.strokes.back().steps;
        }
        ++line.steps;
    }
    // The last bar needs no "|" after it, so it is checked here.
    endBar();
    return line;
}

} // namespace Game::Synth
