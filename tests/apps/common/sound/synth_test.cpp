/*
 * Checks the synthesizer by measuring its samples: pitch by counting cycles, filters by the level
 * they let through, and loops and effects through the shared sound checks. The parser for written
 * lines is tested on step counts, including texts it must refuse.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "apps/common/sound/song.h"
#include "apps/common/sound/studio_sounds.h"
#include "tests/support/sound_checks.h"

namespace Game::Synth {
namespace {

int UpwardZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // Taking zero as "not yet above" counts a wave that touches zero exactly once per cycle.
        // Over one second the count is the frequency in hertz.
        crossings += samples[i - 1] <= 0 && samples[i] > 0 ? 1 : 0;
    }
    return crossings;
}

float PeakOfSecondHalf(const Wave& wave) {
    // The first half is left out because a filter needs some time to settle from silence.
    return std::ranges::max(wave.Samples().last(wave.Samples().size() / 2));
}

TEST(Synth, NotesSoundAtTheirPitch) {
    // The expected values are rounded to whole hertz, as C4 is about 261.6, which the tolerance of
    // 1 allows for.
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#2", 92}, {"Bb5", 932}}) {
        EXPECT_NEAR(UpwardZeroCrossings(Wave::Tone(Hertz(note), 1, {{1, 1, 0.5f}}).Samples()), hertz, 1) << note;
    }
    for (const char* word : {"", "H4", "A", "A#", "a4", "Ax4", "A44"}) {
        EXPECT_THROW(Hertz(word), std::invalid_argument) << word;
    }
}

TEST(Synth, FiltersKeepTheirSideOfTheSpectrum) {
    const auto sine = [](float hertz) { return Wave::Glide(hertz, 0.2f); };
    EXPECT_NEAR(PeakOfSecondHalf(sine(100).LowPass(1000)), 1, 0.02);
    EXPECT_LT(PeakOfSecondHalf(sine(10000).LowPass(1000)), 0.02);
    EXPECT_LT(PeakOfSecondHalf(sine(100).HighPass(1000)), 0.02);
    EXPECT_NEAR(PeakOfSecondHalf(sine(1000).BandPass(1000, 4)), 1, 0.02);
    EXPECT_LT(PeakOfSecondHalf(sine(4000).BandPass(1000, 4)), 0.1);
}

TEST(Synth, LinesHoldNotesAcrossBarsAndRejectMiscountedBars) {
    // A dash lengthens the note before it, but not across a rest: A4 lasts 2 steps and the dash
    // after the dot adds nothing. C5 starts on step 7 and takes two more from the next bar, 3 in
    // all.
    const Line line = ParseLine("A4 - . - . . . C5 | - - . . . . . .");
    EXPECT_EQ(line.steps, 16);
    ASSERT_EQ(line.strokes.size(), 2U);
    EXPECT_EQ(line.strokes[0].steps, 2);
    EXPECT_EQ(line.strokes[1].step, 7);
    EXPECT_EQ(line.strokes[1].steps, 3);

    // The last text has bars of 7 and 9 steps: the total of 16 is right, so the bars must be
    // counted one by one.
    for (const char* text : {"", "A4 - -", "A4 - - - - - - | - - - - - - - - -"}) {
        EXPECT_THROW(ParseLine(text), std::invalid_argument) << text;
    }
}

TEST(Synth, ANoteAndItsEchoRingOnAcrossALoopsSeam) {
    Testing::ExpectSeamlessLoop(Clip("loop", 0.5f, [] {
        Track track = Track::Loop(1);
        // Starting at 0.8993 in a loop of 1 and lasting 0.4, the note runs about 0.3 past the
        // seam.
        track.Add(0.8993, Wave::Glide(110, 0.4f).Swell());
        track.Reverberate(8, 1.5f);
        return track;
    }));
}

TEST(StudioSounds, AreDistinctAndPlayWithoutAClick) {
    std::vector<Engine::AudioClip> clips = Sounds::EffectSlots();
    EXPECT_EQ(clips.size(), 10U);
    clips.insert(clips.end(), {Sounds::Bump(), Sounds::Failure()});
    std::set<std::string> names;
    for (const auto& clip : clips) {
        // `insert` reports false for a name already in the set, so two clips sharing a name fail
        // here.
        EXPECT_TRUE(names.insert(clip.Name()).second) << clip.Name();
        Testing::ExpectCleanOneShot(clip);
    }
    Testing::ExpectSeamlessLoop(Sounds::MachineHum());
}

} // namespace
} // namespace Game::Synth
