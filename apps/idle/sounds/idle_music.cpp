/*
 * Composes the farm's looping tune in code. Compose lays three sections of eight bars on a Song:
 * the verse on mallets, the verse again on flute, and a middle part with its own chords. The parts
 * are written as text, with eight steps to a bar.
 */
#include "apps/idle/sounds/idle_music.h"

#include <array>

#include "apps/common/sound/song.h"

namespace Game::Sounds {
namespace {

using namespace Synth;

constexpr int kSectionBars = 8;

// The first note is the bass, and the other three stay between G3 and F4, so the harmony moves in
// small steps. The patterns below pick notes by their place, from 0 to 3.
constexpr Chord kF = "F2 A3 C4 F4";
constexpr Chord kGm7 = "G2 Bb3 D4 F4";
constexpr Chord kAm = "A2 A3 C4 E4";
constexpr Chord kBb = "Bb2 Bb3 D4 F4";
constexpr Chord kC7 = "C2 G3 Bb3 E4";
constexpr Chord kDm = "D2 A3 D4 F4";

// One chord for each bar, so the count must match kSectionBars and the bars of the melody.
constexpr std::array kVerseChanges{kF, kDm, kBb, kC7, kF, kDm, kC7, kF};
constexpr std::string_view kVerse =
    "C5 - A4 C5 F5 - . G5 | A5 - F5 D5 - - . . | D5 - Bb4 D5 F5 - G5 F5 | E5 - C5 - - - . . | "
    "C5 - A4 C5 F5 - . G5 | A5 - C6 A5 - F5 D5 F5 | G5 - E5 C5 - D5 E5 - | F5 - - - . . . .";

// It ends on C7, which pulls back to the F that opens the verse when the tune loops.
constexpr std::array kMiddleChanges{kBb, kBb, kAm, kDm, kGm7, kAm, kBb, kC7};
constexpr std::string_view kMiddle =
    "F5 - - - D5 - F5 G5  | F5 - - - - - . . | E5 - - - C5 - E5 G5 | F5 - D5 - - - . . | "
    "D5 - - - Bb4 - D5 F5 | E5 - - - A5 - - - | F5 - - - D5 - F5 - | G5 - - - - - . .";

constexpr Musician kMallets{Marimba, {.level = 0.6f, .pan = 0.2f}};
constexpr Musician kFlute{Flute, {.level = 0.28f, .pan = 0.1f}};
constexpr Musician kVibes{Vibraphone, {.level = 0.45f, .pan = 0.15f}};
constexpr Musician kStrum{Harp, {.level = 0.15f, .pan = -0.35f}};
constexpr Musician kStrings{Pad, {.level = 0.08f, .pan = 0.35f}};
constexpr Musician kBass{Bass, {.level = 0.4f}};

// Only the lead differs between the two verses; the backing is the same.
void AddVerse(Song& song, int bar, const Musician& lead) {
    song.Accompany(kBass, bar, kVerseChanges, "0 - . . f - . .");
    song.Accompany(kStrum, bar, kVerseChanges, ". . 123 . . 32 123 .");
    song.Drum(Kick(), {.level = 0.28f}, bar, kSectionBars, "X . . . X . . .");
    song.Drum(WoodBlock(), {.level = 0.14f, .pan = -0.5f}, bar, kSectionBars, ". . X . . . X . | . . X . . x X .");
    song.Melody(lead, bar, kVerse);
}

Track Compose() {
    // 24 bars of four beats at 104 a minute last about 55 seconds.
    constexpr int kBars = 3 * kSectionBars;
    constexpr int kMiddleBar = 2 * kSectionBars;
    Song song({.bars = kBars, .beatsPerMinute = 104, .swing = 0.28f});
    // The shaker alone runs through all the sections and ties them together.
    song.Drum(Shaker(), {.level = 0.3f, .pan = 0.45f}, 0, kBars, "X . X x X . X x");
    AddVerse(song, 0, kMallets);
    AddVerse(song, kSectionBars, kFlute);

    song.Accompany(kBass, kMiddleBar, kMiddleChanges, "0 - - - f - - 0");
    song.Accompany(kStrum, kMiddleBar, kMiddleChanges, "1 2 3 2 1 2 3 2");
    song.Accompany(kStrings, kMiddleBar, kMiddleChanges, "123 - - - - - - -");
    song.Melody(kVibes, kMiddleBar, kMiddle);
    return std::move(song).Finish();
}

} // namespace

Engine::AudioClip IdleMusic() {
    // Compose is handed over as a function, not called here.
    return Clip("idle_music", 0.6f, Compose);
}

} // namespace Game::Sounds
