/*
 * Synthesises two sounds for each care: a loop of four seconds and a short ending with a chime.
 * Each public function fills in a recipe, from which `Cook` makes two functions that draw a track,
 * and passes them to `Clip`. The recipe's `work` fills the loop, and its `finish` opens the
 * ending. Many of them share the helpers for wide noise, bubbles, snips and file strokes. Random
 * choices start from fixed seeds, so that a sound does not change from run to run.
 */
#include "apps/salon/sounds/care_sounds.h"

#include "apps/common/sound/flourish.h"
#include "apps/common/sound/notation.h"

namespace Game::Sounds {
namespace {

using namespace Synth;

/// Steady tones in a loop have a whole number of hertz, and tremolos a multiple of a quarter, so that they close.
constexpr float kLoopSeconds = 4;
// Noise has no period that could close on the loop as the tones do, so beds are made half a second
// longer than it.
constexpr float kBedSeconds = kLoopSeconds + 0.5f;

/// The recipe of a care's two sounds.
struct Recipe {
    // Recipes are filled in by position, so the order of these fields matters. `work` and `finish`
    // are called without a check and must be given.
    std::string name;
    float loopPeak = 0;
    /// Fills the loop.
    void (*work)(Track&) = nullptr;
    /// The tool's last noise, before the chime.
    void (*finish)(Track&) = nullptr;
    /// Each care has a chime of its own, so the ear can tell which machine is done.
    Instrument chimeInstrument = nullptr;
    std::string_view chime;
};

CareSounds Cook(const Recipe& recipe) {
    // The recipe is captured by copy because it is a temporary of the caller: a track drawn after
    // `Cook` has returned could no longer refer to it.
    const auto loop = [recipe] {
        Track track = Track::Loop(kLoopSeconds);
        recipe.work(track);
        track.Reverberate(0.25f, 0.7f);
        return track;
    };
    const auto completed = [recipe] {
        Track track = Track::OneShot(1.6);
        recipe.finish(track);
        // The chime starts 0.1 seconds into the tool's last noise. In the longest, of five notes,
        // the last starts at 0.1 + 4 x 0.085 = 0.44, which leaves more than a second of the 1.6
        // for it to ring out.
        Play(track, {.instrument = recipe.chimeInstrument,
                     .notes = recipe.chime,
                     .at = 0.1,
                     .gap = 0.085f,
                     .hold = 0.3f,
                     .level = 0.6f});
        track.Reverberate(0.5f, 1.2f);
        return track;
    };
    return {Clip(recipe.name + "_loop", recipe.loopPeak, loop), Clip(recipe.name + "_completed", 0.42f, completed)};
}

/// Noise that differs between the ears, so that it surrounds the listener.
void AddWideBed(Track& track, float level, auto shape) {
    // The seeds must differ: the same noise on both sides would be heard in the middle.
    track.AddBed(shape(Wave::Noise(kBedSeconds, 11)), {.level = level, .pan = -0.6f});
    track.AddBed(shape(Wave::Noise(kBedSeconds, 12)), {.level = level, .pan = 0.6f});
}

struct Bubbles {
    int count = 0;
    float lowest = 0;
    float highest = 0;
    float level = 1;
    float seconds = kLoopSeconds;
};

void AddBubbles(Track& track, const Bubbles& bubbles) {
    // The count is also the seed, so layers in one track need different counts, or their bubbles
    // would fall in the same pattern.
    Dice dice(static_cast<std::uint32_t>(bubbles.count));
    const float slot = bubbles.seconds / static_cast<float>(bubbles.count);
    for (int i = 0; i < bubbles.count; ++i) {
        // Each bubble falls at random within a slot of its own, which is irregular but leaves no
        // long gaps: with 22 in 4 seconds, the one with `i` = 10 falls between 1.82 and 2.
        const float at = slot * (static_cast<float>(i) + dice.Between(0, 1));
        const Wave pop = Pop(dice.Between(bubbles.lowest, bubbles.highest));
        track.Add(at, pop, {.level = bubbles.level * dice.Between(0.3f, 1), .pan = dice.Between(-0.6f, 0.6f)});
    }
}

/// The blades slide, then meet.
void AddSnip(Track& track, double at, float pitch, float level) {
    track.Add(at, Wave::Noise(0.075f).BandPass({2600 * pitch, 5200 * pitch}, 3).LowPass(8000).Fade(0.055f, 0.015f),
              {.level = 1.1f * level});
    track.Add(at + 0.065, Tick(3000 * pitch), {.level = 0.7f * level});
    track.Add(at + 0.067, Tick(1150 * pitch), {.level = 0.4f * level});
}

void AddFileStroke(Track& track, double at, bool forward, std::uint32_t seed) {
    const Sweep rasp = forward ? Sweep{2300, 3400} : Sweep{2900, 1900};
    track.Add(at, Wave::Noise(0.17f, seed).BandPass(rasp, 2).LowPass(6000).Tremolo(95, 0.55f).Swell(),
              {.level = forward ? 1.0f : 0.7f, .pan = forward ? 0.2f : -0.2f});
}

void Snipping(Track& track) {
    Dice dice(1);
    for (const double at : {0.0, 0.22, 0.44, 0.98, 1.2, 2.0, 2.2, 2.4, 2.6, 3.14, 3.38}) {
        // Drawn in a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, so two draws in one call could change places.
        const float pitch = dice.Between(0.92f, 1.08f);
        AddSnip(track, at, pitch, dice.Between(0.7f, 1));
    }
    for (const double combStroke : {1.48, 3.6}) {
        track.Add(combStroke, Whoosh({1800, 1000}, 0.36f).Tremolo(48, 0.6f), {.level = 0.45f});
    }
}

void Showering(Track& track) {
    AddWideBed(track, 1,
               [](Wave noise) { return std::move(noise).BandPass(2300, 0.6f).LowPass(5000).Tremolo(0.5f, 0.25f); });
    AddBubbles(track, {.count = 150, .lowest = 900, .highest = 2300, .level = 0.25f});
    AddBubbles(track, {.count = 22, .lowest = 380, .highest = 750, .level = 0.5f});
}

void Brushing(Track& track) {
    // Eight strokes, half a second apart, fill the loop. Each lasts 0.46, which leaves a short gap
    // before the next.
    for (std::uint32_t stroke = 0; stroke < 8; ++stroke) {
        const bool down = stroke % 2 == 0;
        track.Add(0.5 * stroke, Whoosh(down ? Sweep{1900, 800} : Sweep{900, 1600}, 0.46f, stroke + 1).Tremolo(31, 0.3f),
                  {.level = down ? 1.0f : 0.7f, .pan = down ? -0.25f : 0.25f});
        if (down) {
            track.Add(0.5 * stroke + 0.03, Pop(260 + 15 * static_cast<float>(stroke)), {.level = 0.16f});
        }
    }
}

void Filing(Track& track) {
    // Six strokes a second: 0 to 9 sound, 10 and 11 are left out, and 12 starts at 12 / 6 = 2
    // seconds.
    for (std::uint32_t stroke = 0; stroke < 24; ++stroke) {
        // Every two seconds, a pause to look at the nail.
        if (stroke % 12 < 10) {
            AddFileStroke(track, stroke / 6.0, stroke % 2 == 0, stroke + 1);
        }
    }
}

void Bubbling(Track& track) {
    AddWideBed(track, 1.1f,
               [](Wave noise) { return std::move(noise).BandPass(420, 0.8f).LowPass(1100).Tremolo(0.75f, 0.45f); });
    AddBubbles(track, {.count = 70, .lowest = 220, .highest = 620});
    AddBubbles(track, {.count = 31, .lowest = 700, .highest = 1300, .level = 0.3f});
}

void Drying(Track& track) {
    AddWideBed(track, 1,
               [](Wave noise) { return std::move(noise).HighPass(220).LowPass(1300, 1).Tremolo(0.5f, 0.15f); });
    track.Add(0, Wave::Tone(175, kLoopSeconds, {{1, 1}, {2, 0.5f}, {3, 0.25f}, {6, 0.1f}}).Tremolo(7, 0.25f),
              {.level = 0.07f});
    // The last tick falls at 3.75, so the first one of the next round keeps the beat.
    for (int tick = 0; tick < 16; ++tick) {
        track.Add(0.25 * tick, Tick(tick % 2 == 0 ? 2100 : 1700), {.level = 0.4f, .pan = 0.3f});
    }
}

void Steaming(Track& track) {
    AddWideBed(track, 0.5f,
               [](Wave noise) { return std::move(noise).BandPass(1300, 0.6f).LowPass(3200).Tremolo(0.25f, 0.7f); });
    Play(track, {.instrument = Pad, .notes = "F4 C5", .gap = 2, .hold = 3, .level = 0.16f});
    AddBubbles(track, {.count = 5, .lowest = 800, .highest = 1400, .level = 0.55f});
}

void Glowing(Track& track) {
    track.Add(0,
              Wave::Tone(131, kLoopSeconds, {{1, 0.7f}, {2, 0.6f}, {3, 0.3f}, {4, 0.2f}, {6, 0.07f}}).Tremolo(1, 0.3f),
              {.pan = -0.3f});
    track.Add(0, Wave::Tone(175, kLoopSeconds, {{1, 0.4f}, {2, 0.3f}, {4, 0.08f}}).Tremolo(0.75f, 0.6f), {.pan = 0.3f});
    // The noise trembles at 131 hertz, the pitch of the left tone, and so buzzes along with it.
    AddWideBed(track, 0.5f,
               [](Wave noise) { return std::move(noise).BandPass(3000, 2).LowPass(5000).Tremolo(131, 0.8f); });
}

void LastSnip(Track& track) {
    AddSnip(track, 0, 1, 1);
}

void Splash(Track& track) {
    track.Add(0, Whoosh({3200, 1100}, 0.3f), {.level = 1.3f});
    // Without `seconds`, the bubbles would spread over the four seconds of a loop, past the end of
    // this track.
    AddBubbles(track, {.count = 7, .lowest = 600, .highest = 1400, .level = 0.6f, .seconds = 0.3f});
}

void Reveal(Track& track) {
    track.Add(0, Whoosh({700, 5000}, 0.4f), {.level = 1.2f});
}

void Polish(Track& track) {
    AddFileStroke(track, 0, true, 1);
}

void Drain(Track& track) {
    AddBubbles(track, {.count = 4, .lowest = 280, .highest = 560, .seconds = 0.22f});
}

void TimerDing(Track& track) {
    track.Add(0, Tick(1700), {.level = 0.6f});
    track.Add(0.01, Bell(Hertz("C7"), 0.2f), {.level = 0.5f});
}

void Exhale(Track& track) {
    track.Add(0, Whoosh({1800, 600}, 0.8f), {.level = 1.1f});
}

void LampsOff(Track& track) {
    track.Add(0, Tick(900), {.level = 0.6f});
    // Sinks from 262 hertz, an octave above the 131 of `Glowing`.
    track.Add(0, Wave::Glide({262, 110}, 0.35f).Fade(0.01f, 0.3f), {.level = 0.4f});
}

} // namespace

CareSounds HairCut() {
    // Each instrument serves two cares, so the notes must tell those apart: this chime climbs,
    // while that of `Manicure`, also on a bell, dips first.
    return Cook({"hair_cut", 0.36f, Snipping, LastSnip, Bell, "C6 F6 A6"});
}

CareSounds HairWash() {
    return Cook({"hair_wash", 0.24f, Showering, Splash, Vibraphone, "A5 C6 F6"});
}

CareSounds HairDye() {
    return Cook({"hair_dye", 0.28f, Brushing, Reveal, Harp, "F5 G5 A5 C6 F6"});
}

CareSounds Manicure() {
    return Cook({"manicure", 0.22f, Filing, Polish, Bell, "F6 D6 A6"});
}

CareSounds Pedicure() {
    return Cook({"pedicure", 0.27f, Bubbling, Drain, Marimba, "C5 F5 A5 C6"});
}

CareSounds Perm() {
    return Cook({"perm", 0.22f, Drying, TimerDing, Marimba, "F5 C6 A5 F6"});
}

CareSounds Spa() {
    return Cook({"spa", 0.22f, Steaming, Exhale, Harp, "F4 C5 G5 A5 C6"});
}

CareSounds Solarium() {
    return Cook({"solarium", 0.14f, Glowing, LampsOff, Vibraphone, "F5 A5 D6 C6"});
}

} // namespace Game::Sounds
