/*
 * Turns lines of text notation into a looping piece: parsed strokes become step numbers, steps
 * become seconds, and waves are mixed into one shared track. Melody and accompaniment draw on a
 * cache of rendered notes while drums bring their own wave, and both end in `Perform`, which
 * varies touch and timing. `Finish` comes last, because it adds the room to what is already mixed
 * and gives the track away.
 */
#include "apps/common/sound/song.h"

#include <cmath>

namespace Game::Synth {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr int kStepsPerBeat = 2;
constexpr float kFifth = 1.4983f;
constexpr double kStrumSeconds = 0.009;
constexpr float kLoosenessSeconds = 0.007f;
constexpr float kSoftestTouch = 0.84f;
constexpr float kSoftHit = 0.5f;
constexpr float kRoomLevel = 0.45f;
constexpr float kRoomSeconds = 1.7f;

/// Calls `play(stroke)` for the pattern repeated over `bars`, with steps counted from the first of them.
void Repeat(std::string_view pattern, int bars, auto play) {
    const Line line = ParseLine(pattern);
    // The pattern's own length advances the loop, so it must span at least one step. The check
    // below cuts a last repeat that overruns the bars.
    for (int start = 0; start < bars * kStepsPerBar; start += line.steps) {
        for (Stroke stroke : line.strokes) {
            stroke.step += start;
            if (stroke.step < bars * kStepsPerBar) {
                play(stroke);
            }
        }
    }
}

} // namespace

// The track's length reads `_stepSeconds`, so that member must stay declared before `_track`. At
// 100 beats a minute a step lasts 60 / 100 / 2 = 0.3 seconds.
Song::Song(Form form)
    : _form(form),
      _stepSeconds(kSecondsPerMinute / form.beatsPerMinute / kStepsPerBeat),
      _track(Track::Loop(form.bars * kStepsPerBar * _stepSeconds)) {}

void Song::Melody(const Musician& musician, int firstBar, std::string_view line) {
    for (const Stroke& stroke : ParseLine(line).strokes) {
        PlayNote(musician, Hertz(stroke.symbol), firstBar * kStepsPerBar + stroke.step, stroke.steps);
    }
}

void Song::Accompany(const Musician& musician, int firstBar, std::span<const Chord> chords, std::string_view pattern) {
    Repeat(pattern, static_cast<int>(chords.size()), [&](const Stroke& stroke) {
        // One bar per chord was passed to `Repeat`, which drops later steps, so this index stays
        // in range.
        const std::vector<float> notes = Frequencies(chords[static_cast<std::size_t>(stroke.step / kStepsPerBar)]);
        double delay = 0;
        for (const char pick : stroke.symbol) {
            const float hertz = pick == 'f' ? notes.at(0) * kFifth : notes.at(static_cast<std::size_t>(pick - '0'));
            PlayNote(musician, hertz, firstBar * kStepsPerBar + stroke.step, stroke.steps, delay);
            delay += kStrumSeconds;
        }
    });
}

void Song::Drum(const Wave& hit, Placement placement, int firstBar, int bars, std::string_view pattern) {
    Repeat(pattern, bars, [&](const Stroke& stroke) {
        const float level = placement.level * (stroke.symbol == "X" ? 1 : kSoftHit);
        Perform(hit, {level, placement.pan}, TimeOf(firstBar * kStepsPerBar + stroke.step));
    });
}

Track Song::Finish() && {
    _track.Reverberate(kRoomLevel, kRoomSeconds);
    return std::move(_track);
}

void Song::PlayNote(const Musician& musician, float hertz, int step, int steps, double delay) {
    hertz = std::ldexp(hertz, musician.octave);
    // The pitch is keyed after the octave shift, so musicians who share an instrument also share
    // its notes, whatever their octave or placement.
    const std::tuple key{reinterpret_cast<std::uintptr_t>(musician.instrument), hertz, steps};
    auto note = _notes.find(key);
    if (note == _notes.end()) {
        note = _notes.emplace(key, musician.instrument(hertz, static_cast<float>(steps * _stepSeconds))).first;
    }
    Perform(note->second, musician.placement, TimeOf(step) + delay);
}

void Song::Perform(const Wave& wave, Placement placement, double at) {
    // The seed is fixed and two numbers are drawn per wave, so a piece comes out the same each
    // time, but an inserted stroke changes the touch of all that follow.
    placement.level *= _dice.Between(kSoftestTouch, 1);
    _track.Add(at + _dice.Between(0, kLoosenessSeconds), wave, placement);
}

double Song::TimeOf(int step) const {
    // Odd steps are the off-beats. With 0.3-second steps and a swing of 0.2, step 3 sounds at 3.2
    // * 0.3 = 0.96 seconds instead of 0.9.
    return (step + (step % kStepsPerBeat == 0 ? 0.0 : _form.swing)) * _stepSeconds;
}

} // namespace Game::Synth
