/*
 * Checks what an audio source asks of the host's audio, without any sound being rendered. SetUp
 * makes a looping "hum" at volume 0.5 that starts when enabled. VolumeNextFrame runs a frame, so
 * that changed fields take effect, and then reads the loop's volume from the host. One-shots are
 * read from the host's list of played sounds instead.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

/// A headless run must never pay for samples.
AudioClip Unheard(std::string name) {
    // Runs when something asks for the samples and fails the test that did. The empty result
    // merely satisfies the return type.
    return {std::move(name), [] {
                ADD_FAILURE() << "rendered";
                return Pcm{};
            }};
}

class AudioSourceTest : public Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Build([this](Object& root) {
            source = root.Add<AudioSource>("Machine");
            source->clip = Unheard("hum");
            source->volume = 0.5f;
            source->loop = true;
            source->playOnEnable = true;
        });
    }

    // Gives no value when no loop of that name is playing, which differs from 0, a loop that plays
    // on silently.
    std::optional<float> VolumeNextFrame(std::string_view name = "hum") {
        RunFrames();
        return host.audio.LoopVolume(name);
    }

    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, ALoopPlaysWhileItsObjectIsActiveAndFollowsItsFields) {
    EXPECT_EQ(VolumeNextFrame(), 0.5f);
    // Muting keeps the loop going at volume 0, while deactivating the object ends it.
    source->mute = true;
    EXPECT_EQ(VolumeNextFrame(), 0);
    source->mute = false;
    source->GetObject().SetActive(false);
    EXPECT_EQ(VolumeNextFrame(), std::nullopt);

    source->clip = {};
    source->GetObject().SetActive(true);
    EXPECT_EQ(VolumeNextFrame(), std::nullopt);
    // The source is active by now, so a clip that is assigned late starts with the next frame.
    source->clip = Unheard("snip");
    EXPECT_EQ(VolumeNextFrame("snip"), 0.5f);

    source->GetObject().Destroy();
    EXPECT_EQ(VolumeNextFrame("snip"), std::nullopt);
    // One entry for each clip shows that muting and unmuting did not start the hum again.
    EXPECT_EQ(host.audio.PlayedNames(), (std::vector<std::string>{"hum", "snip"}));
}

TEST_F(AudioSourceTest, ASpatialSoundFallsEvenlyWithTheListenersDistance) {
    source->spatial = true;
    source->minDistance = 1;
    source->maxDistance = 5;
    source->GetTransform().SetPosition({100, 0, 0});
    // Without a listener there is no distance to go by, and the volume stays as set.
    EXPECT_EQ(VolumeNextFrame(), 0.5f);

    const auto ears = Object::Create("Player").AddComponent<AudioListener>();
    // Full volume up to distance 1, silence from 5 on, and a straight line between: 3 is halfway,
    // so 0.5 becomes 0.25.
    for (const auto& [distance, volume] : {std::pair{0.5f, 0.5f}, {3, 0.25f}, {5, 0}, {50, 0}}) {
        ears->GetTransform().SetPosition({100, 0, distance});
        EXPECT_EQ(VolumeNextFrame(), volume) << distance;
    }

    // This listener sits on the source itself and takes over from the one left at distance 50.
    // Disabling it hands hearing back to the far one.
    const auto nearerEars = source->GetObject().AddComponent<AudioListener>();
    EXPECT_EQ(VolumeNextFrame(), 0.5f);
    nearerEars->SetEnabled(false);
    EXPECT_EQ(VolumeNextFrame(), 0);
}

TEST_F(AudioSourceTest, OneShotsTakeTheSourcesPitchAndVolumeAndNeedItAudible) {
    // Drops what set-up has recorded, since the whole list is compared below.
    host.ForgetRecords();
    source->pitch = 1.75f;
    source->PlayOneShot(Unheard("pop"), 0.5f);
    source->PlayOneShot({});
    source->mute = true;
    source->PlayOneShot(Unheard("muted"));
    source->mute = false;
    source->SetEnabled(false);
    source->PlayOneShot(Unheard("disabled"));

    ASSERT_EQ(host.audio.PlayedNames(), std::vector<std::string>{"pop"});
    EXPECT_EQ(host.audio.played[0].settings.pitch, 1.75f);
    // The source's 0.5 times the 0.5 of the call. The one-shot does not loop although its source
    // does.
    EXPECT_EQ(host.audio.played[0].settings.volume, 0.25f);
    EXPECT_FALSE(host.audio.played[0].settings.loop);
}

} // namespace
} // namespace Engine
