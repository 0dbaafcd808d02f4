/*
 * Writes the runner's tune as chords and note strings and has a Song play them. The verse sounds
 * twice, the second time with chimes on top, and the chorus follows with other figures for bass
 * and keys and a harp. RunnerMusic passes Compose itself to Clip, not a finished track.
 */
#include "apps/runner/sounds/runner_music.h"

#include <array>

#include "apps/common/sound/song.h"

namespace Game::Sounds {
namespace {

using namespace Synth;

constexpr int kSectionBars = 8;

// Four notes from the lowest up. The accompaniment figures pick them by place: 0 is the bass note,
// and 123 the three above it together.
constexpr Chord kF = "F2 A3 C4 F4";
constexpr Chord kGm = "G2 Bb3 D4 G4";
constexpr Chord kAm = "A2 A3 C4 E4";
constexpr Chord kBb = "Bb2 Bb3 D4 F4";
constexpr Chord kC = "C3 G3 C4 E4";
constexpr Chord kDm = "D2 A3 D4 F4";

// One chord for each bar. The changes, the bars of the melody and kSectionBars must all stay at
// eight, or the parts drift apart.
constexpr std::array kVerseChanges{kF, kC, kDm, kBb, kF, kC, kBb, kC};
constexpr std::string_view kVerse =
    "F5 . A5 C6 . A5 G5 F5 | G5 . E5 C5 . E5 G5 .  | F5 . A5 D6 . C6 A5 F5 | D5 . F5 G5 - F5 D5 C5 | "
    "F5 . A5 C6 . A5 G5 F5 | G5 . C6 G5 . E5 G5 A5 | Bb5 . A5 F5 . D5 F5 . | G5 - - . C5 D5 E5 .";

constexpr std::array kChorusChanges{kBb, kC, kAm, kDm, kGm, kAm, kBb, kC};
constexpr std::string_view kChorus =
    "D5 - - F5 - - Bb5 - | G5 - - E5 - - G5 - | A5 - - E5 - - C6 - | A5 - - - F5 - . . | "
    "G5 - - D5 - - G5 -  | A5 - - E5 - - A5 - | Bb5 - - F5 - - D6 - | C6 - - - G5 - . .";

constexpr Musician kMallets{Marimba, {.level = 0.6f, .pan = 0.15f}};
constexpr Musician kChimes{Bell, {.level = 0.13f, .pan = 0.4f}, 1};
constexpr Musician kVibes{Vibraphone, {.level = 0.45f, .pan = 0.15f}};
constexpr Musician kKeys{ElectricPiano, {.level = 0.17f, .pan = -0.35f}};
constexpr Musician kHarp{Harp, {.level = 0.17f, .pan = -0.4f}, 1};
constexpr Musician kBass{Bass, {.level = 0.36f}};

Track Compose() {
    // Two verses and a chorus make 24 bars. With four beats to a bar, 96 beats at 132 a minute
    // last about 43.6 seconds.
    constexpr int kBars = 3 * kSectionBars;
    constexpr int kChorusBar = 2 * kSectionBars;
    Song song({.bars = kBars, .beatsPerMinute = 132});
    song.Drum(Kick(), {.level = 0.45f}, 0, kBars, "X . X . X . X .");
    song.Drum(Brush(), {.level = 0.6f, .pan = -0.15f}, 0, kBars, ". . X . . . X . | . . X . . . X x");
    song.Drum(Shaker(), {.level = 0.4f, .pan = 0.4f}, 0, kBars, "x X x X x X x X");

    for (const int bar : {0, kSectionBars}) {
        song.Accompany(kBass, bar, kVerseChanges, "0 . 0 0 . 0 f 0");
        song.Accompany(kKeys, bar, kVerseChanges, ". 123 . 123 . 123 . 123");
        song.Melody(kMallets, bar, kVerse);
    }
    song.Melody(kChimes, kSectionBars, kVerse);

    song.Accompany(kBass, kChorusBar, kChorusChanges, "0 - . 0 - . f 0");
    song.Accompany(kKeys, kChorusBar, kChorusChanges, "123 - - 123 - - 123 -");
    song.Accompany(kHarp, kChorusBar, kChorusChanges, "1 2 3 1 2 3 2 1");
    song.Melody(kVibes, kChorusBar, kChorus);
    // Finish uses up the song, so every part has to be added before it.
    return std::move(song).Finish();
}

} // namespace

Engine::AudioClip RunnerMusic() {
    return Clip("runner_music", 0.6f, Compose);
}

} // namespace Game::Sounds
