/*
 * Composes the shared effect sounds, each as a function that hands `Clip` a name, a peak and a
 * recipe. A recipe opens a track of fixed length, layers notes and noises at chosen times, and in
 * the more musical ones adds a room at the end, so that the room takes in all the layers.
 * Mastering then scales the whole mix to the peak, so the levels inside a recipe only set the
 * balance between its layers. What rings past the end of a one-shot is cut, which is why the short
 * sounds carry extra decays.
 */
#include "apps/common/sound/studio_sounds.h"

#include "apps/common/sound/flourish.h"
#include "apps/common/sound/notation.h"

// Sounds that come in bursts (bills, payment pulses, stack pops) are short and quiet, so that ten at once still leave
// headroom. The rare ones are the loud ones.

namespace Game::Sounds {

using namespace Synth;
using Engine::AudioClip;

AudioClip Success() {
    return Clip("success", 0.45f, [] {
        Track track = Track::OneShot(1.3);
        Play(track, {.instrument = Marimba, .notes = "F5 A5 C6", .gap = 0.08f});
        // The bell enters at 0.24, three of the marimba's 0.08-second gaps after the start, and so
        // keeps to the same pulse.
        Play(track, {.instrument = Bell, .notes = "A5 F6", .at = 0.24, .level = 0.6f});
        track.Reverberate(0.4f, 1);
        return track;
    });
}

AudioClip Build() {
    return Clip("build", 0.5f, [] {
        Track track = Track::OneShot(1.5);
        // A level above 1 cannot clip here, as the mix is scaled to its peak afterwards. It makes
        // the whoosh stronger against the other layers.
        track.Add(0, Whoosh({300, 2600}, 0.24f), {.level = 1.6f});
        track.Add(0.12, Kick(), {.level = 0.8f});
        track.Add(0.12, Pop(330));
        Play(track, {.instrument = Marimba, .notes = "F4 C5 F5 A5", .at = 0.14, .gap = 0.055f, .level = 0.7f});
        Play(track, {.instrument = Bell, .notes = "C6 F6 A6", .at = 0.36, .gap = 0.055f, .level = 0.4f});
        track.Reverberate(0.45f, 1.1f);
        return track;
    });
}

AudioClip Click() {
    return Clip("click", 0.32f, [] {
        // The closing fade takes the last fifth of a one-shot, so this one starts to fade after
        // 0.088 seconds.
        Track track = Track::OneShot(0.11);
        track.Add(0, Pop(620));
        track.Add(0, Tick(2100), {.level = 0.25f});
        return track;
    });
}

AudioClip Pay() {
    return Clip("pay", 0.2f, [] {
        Track track = Track::OneShot(0.22);
        track.Add(0, Whoosh({3200, 1500}, 0.06f), {.level = 0.9f});
        // The added decay multiplies whatever fall the note already has. By the end of the track,
        // 0.208 seconds after the note starts, it alone has brought the level down to about a
        // twentieth.
        track.Add(0.012, Marimba(Hertz("C6"), 0).Decay(0.07f));
        return track;
    });
}

AudioClip PowerUp() {
    return Clip("power_up", 0.42f, [] {
        Track track = Track::OneShot(1.1);
        // A bare sine slide would stop wherever its phase happens to be, with a click. The swell
        // brings it to silence at 0.22 seconds, just after the bell below comes in.
        track.Add(0, Wave::Glide({Hertz("F4"), Hertz("F5")}, 0.22f).Swell(), {.level = 0.5f});
        Play(track, {.instrument = Harp, .notes = "C5 F5 G5 C6", .gap = 0.05f, .level = 0.6f});
        Play(track, {.instrument = Bell, .notes = "F6", .at = 0.21, .level = 0.7f});
        track.Reverberate(0.35f, 0.9f);
        return track;
    });
}

AudioClip Stars() {
    return Clip("stars", 0.36f, [] {
        Track track = Track::OneShot(1.6);
        Play(track, {.instrument = Bell, .notes = "F5 A5 C6 D6 F6 G6 A6 C7", .gap = 0.055f});
        track.Add(0.05, Whoosh({3000, 7000}, 0.6f), {.level = 0.35f});
        track.Reverberate(0.6f, 1.3f);
        return track;
    });
}

AudioClip CameraSwoosh() {
    return Clip("camera_swoosh", 0.2f, [] {
        Track track = Track::OneShot(0.7);
        // The first whoosh rises on the left, and the second falls on the right from 0.15 seconds
        // on, so the sound crosses from one side to the other.
        track.Add(0, Whoosh({250, 1300}, 0.45f, 1), {.pan = -0.5f});
        track.Add(0.15, Whoosh({1200, 380}, 0.5f, 2), {.level = 0.8f, .pan = 0.5f});
        return track;
    });
}

AudioClip LevelUp() {
    return Clip("level_up", 0.55f, [] {
        Track track = Track::OneShot(2.4);
        Play(track, {.instrument = Marimba, .notes = "C5 F5 A5 C6", .gap = 0.095f});
        Play(track, {.instrument = Marimba, .notes = "A5 C6", .at = 0.475, .gap = 0.095f});
        Play(track, {.instrument = ElectricPiano, .notes = "C4 G4 C5", .at = 0.285, .hold = 0.25f, .level = 0.35f});
        // The times here lie on a grid of 0.095 seconds: the piano enters at 3 * 0.095 = 0.285,
        // the second marimba phrase at 5 * 0.095 = 0.475, and the arrival is at 7 * 0.095 = 0.665.
        // A change of tempo has to move them all.
        constexpr double kArrival = 0.665;
        track.Add(kArrival, Kick(), {.level = 0.7f});
        Play(track, {.instrument = ElectricPiano,
                     .notes = "F3 C4 F4 A4 C5",
                     .at = kArrival,
                     .gap = 0.012f,
                     .hold = 1.2f,
                     .level = 0.38f});
        Play(track, {.instrument = Vibraphone, .notes = "F6", .at = kArrival, .hold = 1, .level = 0.6f});
        Play(track, {.instrument = Bell, .notes = "A6 C7 A6 F7", .at = kArrival + 0.14, .gap = 0.09f, .level = 0.2f});
        track.Reverberate(0.5f, 1.4f);
        return track;
    });
}

AudioClip Cash() {
    return Clip("cash", 0.17f, [] {
        Track track = Track::OneShot(0.3);
        track.Add(0, Whoosh({1800, 4200}, 0.05f), {.level = 0.7f});
        // The first bell decays about twice as fast as the second, so it has mostly cleared when
        // the higher one strikes 0.05 seconds later.
        track.Add(0, Bell(Hertz("C6"), 0).Decay(0.035f), {.level = 0.7f});
        track.Add(0.05, Bell(Hertz("F6"), 0).Decay(0.075f));
        return track;
    });
}

AudioClip StackPop() {
    return Clip("stack_pop", 0.3f, [] {
        Track track = Track::OneShot(0.16);
        track.Add(0, Pop(Hertz("G4")));
        track.Add(0.004, Marimba(Hertz("F4"), 0).Decay(0.04f), {.level = 0.5f});
        return track;
    });
}

std::vector<AudioClip> EffectSlots() {
    // The position in this list is what ties a sound to its slot, so inserting or reordering
    // entries would make existing slots play something else.
    return {Success(), Build(), Click(), Pay(), PowerUp(), Stars(), CameraSwoosh(), LevelUp(), Cash(), StackPop()};
}

AudioClip Bump() {
    return Clip("bump", 0.5f, [] {
        Track track = Track::OneShot(0.3);
        track.Add(0, Kick());
        track.Add(0, Wave::Glide({420, 150}, 0.2f).Decay(0.06f).Fade(0.002f, 0.06f), {.level = 0.8f});
        // Noise begins at an arbitrary value, so the 2-millisecond attack spares it a jump at the
        // start, and the release takes what the decay has left down to zero.
        track.Add(0, Wave::Noise(0.15f).LowPass({1800, 300}).Decay(0.035f).Fade(0.002f, 0.05f), {.level = 1.5f});
        return track;
    });
}

AudioClip Failure() {
    return Clip("failure", 0.4f, [] {
        Track track = Track::OneShot(1.6);
        Play(track, {.instrument = ElectricPiano, .notes = "D5 A4 F4", .gap = 0.17f, .hold = 0.15f});
        // The low chord lands at 3 * 0.17 = 0.51, one gap after the last of the three falling
        // notes.
        Play(track, {.instrument = ElectricPiano, .notes = "D3 A3 D4", .at = 0.51, .hold = 0.7f, .level = 0.55f});
        track.Reverberate(0.35f, 1);
        return track;
    });
}

AudioClip MachineHum() {
    return Clip("machine_hum", 0.25f, [] {
        Track track = Track::Loop(2);
        // Whatever repeats in this loop must fit its 2 seconds a whole number of times, or the
        // seam is heard. The tone makes 87 * 2 = 174 cycles and the tremolo 4 * 2 = 8, while a
        // fractional pitch such as 87.3 would break off in mid-cycle.
        track.Add(0, Wave::Tone(87, 2, {{1, 0.5f}, {2, 0.4f}, {3, 0.2f}, {4, 0.1f}}).Tremolo(4, 0.35f));
        // The 0.3 seconds beyond the loop are what `AddBed` blends into the start. The tremolo is
        // back at the same phase after 2 seconds, so the blended ends pulse together.
        track.AddBed(Wave::Noise(2.3f).BandPass(500, 1).LowPass(1200).Tremolo(4, 0.6f), {.level = 1.4f});
        for (int beat = 0; beat < 8; ++beat) {
            // Eight ticks 0.25 seconds apart fill the loop, and each falls where the 4 Hz tremolo
            // is at its loudest.
            track.Add(0.25 * beat, Tick(beat % 2 == 0 ? 700 : 950), {.level = 0.45f});
        }
        return track;
    });
}

} // namespace Game::Sounds
