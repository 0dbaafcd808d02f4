/*
 * Builds each sound as a chain of steps on a Wave: partials, noise or a gliding pitch come first,
 * then filters and decay, and a fade or swell closes the chain. The pitched instruments make the
 * wave longer than the note is held, which leaves room for it to ring out. No state is kept
 * between calls, so a sound depends on its arguments alone.
 */
#include "apps/common/sound/instruments.h"

// The numbers in this file are the timbres themselves: {frequency ratio, level, decay in seconds}.

namespace Game::Synth {

// The partial at 1.003 beats slowly against the fundamental: at 440 Hz the two are 1.32 Hz apart.
// A note held for 0.1 seconds gives a wave of 1.2 seconds.
Wave Bell(float hertz, float seconds) {
    return Wave::Tone(
               hertz, seconds + 1.1f,
               {{1, 1, 0.32f}, {1.003f, 0.2f, 0.4f}, {2, 0.22f, 0.16f}, {3.01f, 0.09f, 0.08f}, {5.4f, 0.04f, 0.025f}})
        .Fade(0.002f, 0.5f);
}

// The upper partials decay much faster than the fundamental, 0.035 and 0.01 against 0.17 seconds,
// so they colour little more than the strike.
Wave Marimba(float hertz, float seconds) {
    return Wave::Tone(hertz, seconds + 0.45f, {{1, 1, 0.17f}, {3.98f, 0.25f, 0.035f}, {9.2f, 0.04f, 0.01f}})
        .Fade(0.002f, 0.25f);
}

Wave Vibraphone(float hertz, float seconds) {
    return Wave::Tone(hertz, seconds + 0.35f, {{1, 1, 0.9f}, {2, 0.14f, 0.45f}, {4, 0.2f, 0.18f}, {10, 0.025f, 0.03f}})
        .Tremolo(4.6f, 0.25f)
        .Fade(0.004f, 0.35f);
}

Wave ElectricPiano(float hertz, float seconds) {
    return Wave::Tone(hertz, seconds + 0.16f,
                      {{1, 0.8f, 1.3f},
                       {1.002f, 0.2f, 1.3f},
                       {2, 0.45f, 0.6f},
                       {3, 0.22f, 0.35f},
                       {4, 0.12f, 0.22f},
                       {5, 0.06f, 0.14f},
                       {7, 0.05f, 0.07f}})
        .Fade(0.006f, 0.16f);
}

Wave Harp(float hertz, float seconds) {
    return Wave::Tone(hertz, seconds + 0.7f,
                      {{1, 1, 0.5f},
                       {2, 0.45f, 0.25f},
                       {3, 0.22f, 0.14f},
                       {4, 0.1f, 0.09f},
                       {5, 0.05f, 0.06f},
                       {6, 0.025f, 0.04f}})
        .Fade(0.003f, 0.5f);
}

Wave Bass(float hertz, float seconds) {
    // Strong overtones, because a phone's speaker cannot play the fundamental.
    return Wave::Tone(hertz, seconds + 0.05f,
                      {{1, 1, 0.8f}, {2, 0.55f, 0.45f}, {3, 0.25f, 0.25f}, {4, 0.1f, 0.14f}, {5, 0.04f, 0.08f}})
        .Fade(0.008f, 0.1f);
}

// These partials have no decay of their own; `Decay(3)` shapes the finished mix instead. The
// breath is noise around the second harmonic, 880 Hz for a note of 440, and its shorter decay
// makes it strongest at the start. Tone and noise share `length` so that they end together.
Wave Flute(float hertz, float seconds) {
    const float length = seconds + 0.08f;
    return Wave::Tone(hertz, length, {{1, 1}, {2, 0.2f}, {3, 0.07f}, {4, 0.015f}})
        .Mix(Wave::Noise(length).BandPass(2 * hertz, 6).Decay(0.25f), 0.22f)
        .Tremolo(5, 0.16f)
        .Decay(3)
        .Fade(0.06f, 0.16f);
}

// The fades take 1.4 seconds together and the wave lasts 0.6 longer than the hold, so below a hold
// of 0.8 seconds they overlap and the note does not reach its full level.
Wave Pad(float hertz, float seconds) {
    // Each overtone is a slightly mistuned pair, whose slow beating sounds like several players.
    return Wave::Tone(hertz, seconds + 0.6f,
                      {{1, 0.7f},
                       {1.004f, 0.3f},
                       {1.995f, 0.2f},
                       {2.004f, 0.12f},
                       {2.994f, 0.06f},
                       {3.008f, 0.04f},
                       {4, 0.02f}})
        .Fade(0.6f, 0.8f);
}

Wave Kick() {
    return Wave::Glide({125, 42}, 0.17f).Decay(0.06f).Fade(0.003f, 0.05f);
}

// Brush, Shaker and Tick each pass a different seed, so that they do not share one stretch of
// noise.
Wave Brush() {
    return Wave::Noise(0.18f, 2).BandPass(2400, 0.9f).LowPass(6000).Decay(0.045f).Fade(0.005f, 0.06f);
}

Wave Shaker() {
    return Wave::Noise(0.08f, 3).BandPass(6500, 1.6f).LowPass(9000).Decay(0.022f).Fade(0.012f, 0.03f);
}

Wave WoodBlock() {
    return Wave::Tone(880, 0.08f, {{1, 1, 0.013f}, {1.9f, 0.4f, 0.007f}, {3.1f, 0.15f, 0.004f}}).Fade(0.001f, 0.03f);
}

// The pitch rises while the sound dies away: for 500 Hz it runs from 350 to 950.
Wave Pop(float hertz) {
    return Wave::Glide({0.7f * hertz, 1.9f * hertz}, 0.085f).Decay(0.022f).Fade(0.003f, 0.03f);
}

// The low-pass follows the band at twice its frequency: a sweep from 400 to 1200 Hz is cut off at
// 800 rising to 2400.
Wave Whoosh(Sweep hertz, float seconds, std::uint32_t seed) {
    return Wave::Noise(seconds, seed).BandPass(hertz, 1.8f).LowPass({2 * hertz.from, 2 * hertz.to}).Swell();
}

Wave Tick(float hertz) {
    return Wave::Tone(hertz, 0.04f, {{1, 0.6f, 0.005f}, {1.53f, 0.35f, 0.004f}})
        .Mix(Wave::Noise(0.04f, 4).BandPass(hertz, 2).Decay(0.003f))
        .Fade(0.0005f, 0.015f);
}

} // namespace Game::Synth
