/*
 * Plays a clip of constant level through SDL's mixer and listens to the mixed samples in a
 * post-mix callback, so that volume, length and silence can be checked as numbers. The callback
 * runs on SDL's audio thread and updates its findings under a mutex, while the tests poll a copy
 * of them and keep updating the audio. A counter in the clip tells how often its samples were
 * rendered.
 */
#include "host/desktop/sdl_audio.h"

#include <atomic>
#include <mutex>
#include <span>

#include <gtest/gtest.h>

namespace Host {
namespace {

using Engine::AudioClip;
using Engine::Pcm;

constexpr std::int16_t kLevel = 8000;
constexpr int kClipSamples = 8192;

/// Listens to what the real mixer sends to a sound card that is not there.
class SdlAudioTest : public testing::Test {
protected:
    struct Heard {
        std::int16_t latest = 0;
        std::int16_t loudest = 0;
        int loudSamples = 0;
    };

    void Open(const char* driver) {
        // The driver is chosen when the audio opens, so the hint has to come first. Its override
        // priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        audio.emplace();
        Mix_SetPostMix(Listen, this);
    }
    // Members are destroyed in reverse order, the mutex and the findings before `audio`. Without
    // unhooking the callback first, the audio thread could still write to them.
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    /// Gives up only after far longer than any machine needs.
    bool RunUntil(const std::function<bool(Heard)>& condition) {
        // 10000 attempts with 2 ms between them make at least 20 seconds.
        for (int attempt = 0; attempt < 10000; ++attempt) {
            audio->Update();
            if (condition(HeardSoFar())) {
                return true;
            }
            SDL_Delay(2);
        }
        return false;
    }
    Heard HeardSoFar() {
        const std::scoped_lock lock(_mutex);
        return _heard;
    }

    std::atomic<int> renders = 0;
    const AudioClip steady{"steady", [this] {
                               ++renders;
                               return Pcm{std::vector(kClipSamples, kLevel)};
                           }};
    std::optional<SdlAudio> audio;

private:
    static void Listen(void* self, Uint8* bytes, int size) {
        auto& test = *static_cast<SdlAudioTest*>(self);
        const std::scoped_lock lock(test._mutex);
        for (const std::int16_t sample : std::span(reinterpret_cast<std::int16_t*>(bytes), size / 2)) {
            test._heard.latest = sample;
            test._heard.loudest = std::max(test._heard.loudest, sample);
            // Loud means above 4000, so a clip played at a quarter of its volume, at 2000, does
            // not count.
            test._heard.loudSamples += sample > kLevel / 2 ? 1 : 0;
        }
    }

    std::mutex _mutex;
    Heard _heard;
};

TEST_F(SdlAudioTest, ALoopRepeatsFollowsItsVolumeAndStops) {
    Open("dummy");
    const auto voice = audio->Play(steady, {.loop = true});
    // More than 16384 loud samples cannot come from a single pass of 8192.
    EXPECT_TRUE(RunUntil([](Heard heard) { return heard.loudSamples > 2 * kClipSamples; }));
    audio->SetVolume(voice, 0.25f);
    EXPECT_TRUE(RunUntil([](Heard heard) { return heard.latest == kLevel / 4; }));
    audio->Stop(voice);
    EXPECT_TRUE(RunUntil([](Heard heard) { return heard.latest == 0; }));

    audio->Play(steady, {.loop = true});
    EXPECT_TRUE(RunUntil([](Heard heard) { return heard.latest == kLevel; }));
    // The second Play has to reuse the samples rendered for the first.
    EXPECT_EQ(renders, 1);
}

TEST_F(SdlAudioTest, AnOctaveUpIsHalfAsLong) {
    Open("dummy");
    audio->Play(steady, {.pitch = 2});
    // Silence alone would also be true before the clip is heard, so loud samples must have come
    // first.
    ASSERT_TRUE(RunUntil([](Heard heard) { return heard.loudSamples > 0 && heard.latest == 0; }));
    EXPECT_NEAR(HeardSoFar().loudSamples, kClipSamples / 2, 16);
}

TEST_F(SdlAudioTest, CopiesStartedTogetherAreHeardAsOneAndABrokenClipAsNone) {
    Open("dummy");
    audio->Play({"broken", []() -> Pcm { throw std::runtime_error("no such note"); }}, {});
    for (int copy = 0; copy < 5; ++copy) {
        audio->Play(steady, {.volume = 0.25f});
    }
    ASSERT_TRUE(RunUntil([](Heard heard) { return heard.loudest > 0 && heard.latest == 0; }));
    // Five copies mixed together would reach 5 * 2000 = 10000; heard as one they stay at 2000.
    EXPECT_EQ(HeardSoFar().loudest, kLevel / 4);
}

TEST_F(SdlAudioTest, WithoutASoundCardNothingIsRendered) {
    Open("no-such-driver");
    EXPECT_FALSE(audio->IsOpen());
    audio->Stop(audio->Play(steady, {.loop = true}));
    audio->SetPaused(true);
    audio->Update();
    audio.reset();
    EXPECT_EQ(renders, 0);
}

} // namespace
} // namespace Host
