/*
 * Plays feedback effects through a player on a real object and checks what reaches the fake audio
 * and haptics of the host, or where a panel ends up. Effects are added to the player first, then
 * run forwards or in reverse, with frames run in between for those that take time.
 */
#include "engine/feedback/effects.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

class FeedbackPlayerTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        player = Object::Create("Feedback").AddComponent<FeedbackPlayer>();
    }

    Ref<FeedbackPlayer> player;
};

TEST_F(FeedbackPlayerTest, PlaysOnlyTheKindsOfEffectThatAreActive) {
    const auto source = player->GetObject().AddComponent<AudioSource>();
    source->clip = AudioClip("pop", [] { return Pcm{}; });
    player->Add<HapticEffect>(HapticPreset::Success);
    player->Add<AudioEffect>(source);
    player->Add<HapticEffect>(HapticPreset::SoftImpact);
    AudioEffect& sound = *player->Find<AudioEffect>();
    sound.minPitch = sound.maxPitch = 1.5f;

    // The first run has haptics off and so plays just the sound; the second has audio off and
    // gives the haptics from last to first, SoftImpact before Success.
    player->SetEffectsActive<HapticEffect>(false);
    player->Play();
    player->SetEffectsActive<HapticEffect>(true);
    player->SetEffectsActive<AudioEffect>(false);
    player->PlayInReverse();

    ASSERT_EQ(host.audio.played.size(), 1u);
    EXPECT_EQ(host.audio.played[0].settings.pitch, 1.5f);
    EXPECT_EQ(host.haptics.presets, (std::vector{HapticPreset::SoftImpact, HapticPreset::Success}));
}

TEST_F(FeedbackPlayerTest, ASlideRunsEitherWayAndTurnsRoundWhereItIs) {
    Transform& panel = player->GetTransform();
    auto& slide = player->Add<PositionEffect>(panel);
    slide.destination.x = 100;
    slide.duration = 1;
    slide.ease = Ease::Linear;

    player->PlayInReverse();
    RunFrames(15);
    // Reversed, the slide starts at its destination: 15 frames at 60 a second are 0.25 s, so 100
    // falls to 75.
    EXPECT_NEAR(panel.LocalPosition().x, 75, 0.01f);
    player->Play();
    RunFrames(12);
    // Turning round starts a full-length slide over the distance left: 12 frames are 0.2 s, and 75
    // + 0.2 * 25 is 80.
    EXPECT_NEAR(panel.LocalPosition().x, 80, 0.01f);
    RunFor(1s);
    EXPECT_EQ(panel.LocalPosition().x, 100);
}

TEST_F(FeedbackPlayerTest, AUiElementSlidesFromItsAnchor) {
    RectOf(player->GetObject()).SetSize({400, 400});
    RectTransform& panel = RectOf(player->GetObject().AddChild("Panel"));
    panel.SetRegion({.anchorMin = {1, 1}, .anchorMax = {1, 1}});
    player->Add<PositionEffect>(panel.GetTransform()).destination.x = 100;

    player->Play();
    RunFor(1s);
    EXPECT_EQ(panel.AnchoredPosition(), Vec2(100, 0));
    // The anchor is the parent's top right corner, 200 from the centre of its 400 width, so 100
    // from the anchor is 300 locally.
    EXPECT_EQ(panel.GetTransform().LocalPosition().x, 300);
}

} // namespace
} // namespace Engine
