/*
 * Writes the salon's music as text and arranges it into one clip. A progression has one chord for
 * each bar of a section, and the melody over it has as many bars. `Compose` goes through the
 * sections in order and adds accompaniment, drums and melody from the bar it has reached.
 * Accompaniment patterns name the notes of a chord by number, so one pattern fits every
 * progression.
 */
#include "apps/salon/sounds/salon_music.h"

#include <array>

#include "apps/common/sound/song.h"

// Six sections of eight bars: the theme and its answer, a bridge, both again in other colours, and an interlude without
// drums, which rests the ear before the theme returns.

namespace Game::Sounds {
namespace {

using namespace Synth;

constexpr int kSectionBars = 8;
using Changes = std::array<Chord, kSectionBars>;

// The first note is the bass, number 0 in the patterns, and the others are 1 to 4. The three F
// chords differ only in number 3, which is E, D or E flat, so moving between them changes a single
// voice.
constexpr Chord kF = "F2 A3 C4 E4 G4";
constexpr Chord kF6 = "F2 A3 C4 D4 G4";
constexpr Chord kF7 = "F2 A3 C4 Eb4 G4";
constexpr Chord kGm7 = "G2 F3 Bb3 D4 F4";
constexpr Chord kAm7 = "A2 G3 C4 E4 G4";
constexpr Chord kBb = "Bb2 F3 A3 D4 F4";
constexpr Chord kBbm6 = "Bb2 G3 Bb3 Db4 F4";
constexpr Chord kC7 = "C2 G3 Bb3 D4 E4";
constexpr Chord kCsus = "C2 G3 Bb3 D4 F4";
constexpr Chord kDm7 = "D2 F3 A3 C4 F4";

// Ends on `kCsus`, as do the bridge and the interlude, which leads back to the F chord that opens
// both theme and answer.
constexpr Changes kThemeChanges{kF6, kAm7, kBb, kC7, kF6, kDm7, kGm7, kCsus};
// A bar has eight steps; `-` holds the note before it and `.` is silent.
constexpr std::string_view kTheme =
    "A4 - C5 - F5 - - E5  | - - C5 - - - . A4    | Bb4 - D5 - F5 - - A5  | G5 - - - . . E5 G5 | "
    "A5 - G5 F5 - - C5 -  | D5 - F5 - A5 - - F5  | G5 - F5 D5 - - Bb4 D5 | C5 - - - - - . .";
// Goes over the same chords as the plain theme, so the two must keep the same bars. The first
// bar's A4 C5 F5 E5 becomes A4 C5 F5 G5 F5 C5.
constexpr std::string_view kThemeOrnamented =
    "A4 C5 . F5 . G5 F5 C5 | E5 . C5 . G5 E5 . A4  | Bb4 D5 . F5 . G5 A5 F5 | G5 . E5 . C5 D5 E5 G5 | "
    "A5 . G5 F5 . D5 C5 .  | D5 F5 . A5 . C6 A5 F5 | G5 . F5 D5 . Bb4 D5 F5 | G5 . F5 . D5 . C5 .";

constexpr Changes kAnswerChanges{kF6, kF7, kBb, kBbm6, kAm7, kDm7, kC7, kF6};
constexpr std::string_view kAnswer =
    "A4 - C5 - F5 - - G5 | A5 - - G5 Eb5 - C5 - | D5 - F5 - A5 - - Bb5 | G5 - - F5 Db5 - - . | "
    "C5 - E5 - G5 - - E5 | F5 - D5 - A4 - - C5  | D5 - E5 - G5 - D5 E5 | F5 - - - - - . .";
// Has just one or two long notes a bar, which leaves room for the answer that plays at the same
// time.
constexpr std::string_view kAnswerCounterLine =
    "C5 - - - - - - - | C5 - - - A4 - - - | Bb4 - - - D5 - - - | Db5 - - - Bb4 - - - | "
    "A4 - - - C5 - - - | A4 - - - F4 - - - | G4 - - - Bb4 - - - | A4 - - - - - . .";

constexpr Changes kBridgeChanges{kBb, kC7, kAm7, kDm7, kGm7, kAm7, kBb, kCsus};
constexpr std::string_view kBridge =
    "D5 - - - F5 - A5 -    | G5 - - - - - E5 -  | C5 - - - E5 - G5 - | F5 - - - - - . . | "
    "Bb4 - D5 - F5 - G5 -  | E5 - - - C5 - E5 - | F5 - - - A5 - - -  | G5 - - - - - . .";

constexpr Changes kInterludeChanges{kDm7, kBb, kF, kAm7, kDm7, kBb, kGm7, kCsus};
// Each phrase starts halfway through a bar and ends in the next, with silence between phrases.
constexpr std::string_view kInterlude =
    ". . . . A5 - C6 - | D6 - - - . . . . | . . . . G5 - A5 - | C6 - - - . . . . | "
    ". . . . F5 - A5 - | F5 - - - D5 - - - | . . . . D5 - F5 - | G5 - - - . . . .";

constexpr Musician kVibes{Vibraphone, {.level = 0.5f, .pan = 0.15f}};
constexpr Musician kMallets{Marimba, {.level = 0.6f, .pan = 0.2f}};
constexpr Musician kFlute{Flute, {.level = 0.3f, .pan = 0.1f}};
constexpr Musician kSecondFlute{Flute, {.level = 0.13f, .pan = -0.35f}};
constexpr Musician kChimes{Bell, {.level = 0.3f, .pan = 0.3f}};
constexpr Musician kKeys{ElectricPiano, {.level = 0.15f, .pan = -0.3f}};
constexpr Musician kHarp{Harp, {.level = 0.24f, .pan = -0.4f}};
constexpr Musician kStrings{Pad, {.level = 0.075f, .pan = 0.35f}};
constexpr Musician kBass{Bass, {.level = 0.36f}};

// Two bars long, so it goes round four times in a section; an odd `kSectionBars` would cut it off
// halfway.
constexpr std::string_view kBossaChords = "1234 - . 234 - . 1234 - | . . 1234 - . 234 - .";
constexpr std::string_view kBossaBass = "0 - - f f - - 0";
constexpr std::string_view kHeldChords = "1234 - - - - - - -";

void AddShaker(Song& song, int bar) {
    song.Drum(Shaker(), {.level = 0.3f, .pan = 0.45f}, bar, kSectionBars, "x x X x x x X x");
}

void AddBossaGroove(Song& song, int bar, const Changes& changes) {
    song.Accompany(kKeys, bar, changes, kBossaChords);
    song.Accompany(kBass, bar, changes, kBossaBass);
    AddShaker(song, bar);
}

void AddDrums(Song& song, int bar) {
    song.Drum(Kick(), {.level = 0.3f}, bar, kSectionBars, "X . . x X . . .");
    song.Drum(WoodBlock(), {.level = 0.13f, .pan = -0.5f}, bar, kSectionBars, "X . . X . . X . | . . X . . x . .");
}

Track Compose() {
    // The number of sections is written out here, so a section added below needs this 6 raised
    // too.
    Song song({.bars = 6 * kSectionBars, .beatsPerMinute = 98, .swing = 0.08f});

    // The first bar of the current section: 0, 8, 16, 24, 32, then 40. It must move on before
    // anything of the next section is added.
    int bar = 0;
    AddBossaGroove(song, bar, kThemeChanges);
    song.Melody(kVibes, bar, kTheme);

    bar += kSectionBars;
    AddBossaGroove(song, bar, kAnswerChanges);
    // Kick and wood block first come in here; the opening theme has only the shaker.
    AddDrums(song, bar);
    song.Melody(kVibes, bar, kAnswer);

    bar += kSectionBars;
    song.Accompany(kHarp, bar, kBridgeChanges, "1 2 3 4 . 3 2 3");
    song.Accompany(kStrings, bar, kBridgeChanges, kHeldChords);
    song.Accompany(kBass, bar, kBridgeChanges, "0 - - - - - f -");
    song.Drum(Brush(), {.level = 0.28f, .pan = -0.2f}, bar, kSectionBars, ". . x . . . X .");
    song.Melody(kFlute, bar, kBridge);

    bar += kSectionBars;
    AddBossaGroove(song, bar, kThemeChanges);
    AddDrums(song, bar);
    song.Melody(kMallets, bar, kThemeOrnamented);

    bar += kSectionBars;
    AddBossaGroove(song, bar, kAnswerChanges);
    AddDrums(song, bar);
    song.Melody(kVibes, bar, kAnswer);
    song.Melody(kSecondFlute, bar, kAnswerCounterLine);

    bar += kSectionBars;
    song.Accompany(kHarp, bar, kInterludeChanges, "1 . 3 2 4 . 3 .");
    song.Accompany(kStrings, bar, kInterludeChanges, kHeldChords);
    song.Accompany(kBass, bar, kInterludeChanges, "0 - - - - - - -");
    song.Melody(kChimes, bar, kInterlude);

    // `Finish` is called on the song as an rvalue, so everything must have been added by now.
    return std::move(song).Finish();
}

} // namespace

Engine::AudioClip SalonMusic() {
    return Clip("salon_music", 0.6f, Compose);
}

} // namespace Game::Sounds
