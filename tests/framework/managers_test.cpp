/*
 * Runs the framework's managers in an app whose only scene holds a SoundManager with its sources,
 * and checks them through what the simulated host records: clips played, loop volumes, haptics and
 * analytics events. The player record in PersistManager ties most tests together, since its sound,
 * music and haptics switches decide what the other managers let through. Managers are fetched
 * through Instance().
 */
#include "engine/feedback/effects.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "framework/managers/analytics_manager.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/feedback_player_extensions.h"
#include "framework/managers/game_manager.h"
#include "framework/managers/input_manager.h"
#include "framework/managers/persist_manager.h"
#include "framework/managers/sound_manager.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

// The loader returns empty Pcm, as the tests look only at clip names and volumes.
AudioClip Sound(std::string name) {
    return {std::move(name), [] { return Pcm{}; }};
}

class ManagersTest : public FrameworkTest {
protected:
    ManagersTest() { definition.scenes = {{"Managers", BuildSoundManager}}; }

    static PersistManager& Record() { return *PersistManager::Instance(); }
    static SoundManager& Sounds() { return *SoundManager::Instance(); }

private:
    static void BuildSoundManager(Object& root) {
        const auto manager = root.Add<SoundManager>("Sound");
        const auto addLoop = [&](const AudioClip& clip) {
            // The object starts inactive so that clip, loop and playOnEnable are all set before
            // the source is first enabled.
            const auto source = root.Add<AudioSource>("Loop", {.active = false});
            source->clip = clip;
            source->loop = source->playOnEnable = true;
            return source;
        };
        manager->inGameSource = root.Add<AudioSource>("Effects");
        // The care loop starts without a clip because CareStart brings its own.
        manager->careLoopSource = addLoop({});
        manager->mainSceneLoopSource = addLoop(Sound("music"));
        manager->sourceVolume = 0.8f;
        manager->sounds = {Sound("one"), Sound("two")};
    }
};

TEST_F(ManagersTest, EveryChangeOfThePlayerRecordSurvivesAKill) {
    // The order matters: the changes build on each other across restarts, so "speed" must be added
    // before it can be updated.
    const std::function<void(PersistManager&)> changes[] = {
        [](auto& record) { record.SetSoundsEnabled(false); },
        [](auto& record) { record.SetMusicEnabled(false); },
        [](auto& record) { record.SetHapticsEnabled(false); },
        [](auto& record) { record.SetOnboardingDone(true); },
        [](auto& record) { record.SetOnboardingIndex(3); },
        [](auto& record) { record.SetOnboardingDoneNumber(2); },
        [](auto& record) { record.EarnMoney(30); },
        [](auto& record) { record.SpendMoney(50); },
        [](auto& record) { record.AddIncremental("speed", {1, 2, 3}); },
        [](auto& record) { record.UpdateIncremental("speed", {2, 4, 4}); },
    };
    for (const auto& change : changes) {
        // Record() is called anew for each change, so it acts on the record loaded after the
        // previous kill. No orderly shutdown comes between, so a change must already be stored
        // when its call returns.
        change(Record());
        RestartAfterKill();
    }
    // Money ends at 30 - 50 = -20: spending is not held at zero. The other numbers are the
    // onboarding index 3 and the done number 2.
    EXPECT_EQ(Record().data, (PersistData{false, false, false, true, 3, -20, 2, {{"speed", {2, 4, 4}}}}));
}

TEST_F(ManagersTest, ThePlayerRecordRefusesWhatWouldSpoilIt) {
    // Updating a name that was never added does nothing, and does not even create the record's
    // file.
    Record().UpdateIncremental("unknown", {1, 2, 3});
    EXPECT_FALSE(data.Has("Vesk/PersistData"));

    Record().AddIncremental("speed", {1, 2, 3});
    EXPECT_THROW(Record().AddIncremental("speed", {}), std::invalid_argument);

    Record().EarnMoney(INT_MAX);
    // Earnings stop at INT_MAX instead of overflowing.
    EXPECT_EQ(Record().EarnMoney(1), INT_MAX);
}

TEST_F(ManagersTest, MusicFadesInAndStopsAtOnce) {
    RunFor(1s);
    // The fade takes two seconds to reach the sourceVolume of 0.8, so after one second it is at
    // 0.8 * 1 / 2 = 0.4. The tolerance absorbs the length of a frame.
    EXPECT_NEAR(host.audio.LoopVolume("music").value(), 0.4f, 0.02f);
    Record().SetMusicEnabled(false);
    EXPECT_FALSE(host.audio.LoopVolume("music"));

    Record().SetMusicEnabled(true);
    RunFor(0.5s);
    // Switching music back on starts the fade from silence again: 0.8 * 0.5 / 2 = 0.2.
    EXPECT_NEAR(host.audio.LoopVolume("music").value(), 0.2f, 0.02f);
    RunFor(2s);
    // Compared exactly, since a finished fade must rest on the target and not just near it.
    EXPECT_EQ(host.audio.LoopVolume("music"), 0.8f);
}

TEST_F(ManagersTest, EffectsAndTheCareLoopFollowTheSoundSwitch) {
    // Sounds are numbered from 1, so 2 plays "two" and 0 is out of range.
    Sounds().PlaySound(2);
    EXPECT_THROW(Sounds().PlaySound(0), std::out_of_range);
    Record().SetSoundsEnabled(false);
    Sounds().PlaySound(1);
    // Started while sounds are off, the loop stays silent but is remembered: switching sounds on
    // below makes "dryer" play.
    Sounds().CareStart(Sound("dryer"));
    EXPECT_THAT(host.audio.PlayedNames(), ElementsAre("two"));

    Record().SetSoundsEnabled(true);
    EXPECT_TRUE(host.audio.LoopVolume("dryer"));
    // After a pause the loop is no longer wanted, so turning the switch off and on must not bring
    // it back.
    Sounds().CarePause();
    Record().SetSoundsEnabled(false);
    Record().SetSoundsEnabled(true);
    EXPECT_FALSE(host.audio.LoopVolume("dryer"));

    Sounds().CareStart(Sound("scissors"));
    RunFrames();
    EXPECT_TRUE(host.audio.LoopVolume("scissors"));
}

TEST_F(ManagersTest, HapticsAndFeedbackPlayersFollowTheSwitches) {
    const auto player = Object::Create("Feedback").AddComponent<FeedbackPlayer>();
    player->Add<HapticEffect>(HapticPreset::Success);
    player->Add<AudioEffect>(player->GetObject().AddComponent<AudioSource>()).source->clip = Sound("ding");

    // The two switches are always opposite. With haptics off and sounds on, only "ding" gets
    // through; in the second pass only the heavy impact, the emphasis and the player's Success
    // preset do. HapticType::None leaves no record in either pass.
    for (const bool isOn : {false, true}) {
        Record().SetHapticsEnabled(isOn);
        Record().SetSoundsEnabled(!isOn);
        FeedbackManager::Instance()->GenerateHaptic(HapticType::HeavyImpact);
        FeedbackManager::Instance()->GenerateHaptic(HapticType::None);
        FeedbackManager::Instance()->GenerateHaptic(0.1f, 0.2f);
        FeedbackPlayerExtensions::PlayEnabledFeedbacks(*player);
    }
    EXPECT_THAT(host.haptics.presets, ElementsAre(HapticPreset::HeavyImpact, HapticPreset::Success));
    EXPECT_THAT(host.haptics.emphases, ElementsAre(Host::RecordedHaptics::Emphasis{0.1f, 0.2f}));
    EXPECT_THAT(host.audio.PlayedNames(), ElementsAre("ding"));
}

TEST_F(ManagersTest, TheGameManagerKeepsOneEventSystemAndResumesAtTheStartingSpeed) {
    Object::Create("First").AddComponent<EventSystem>();
    Object::Create("Second").AddComponent<EventSystem>();
    // Set before the game manager is first asked for, so that 2 is the starting speed it has to
    // restore, and not the usual 1.
    Time::SetScale(2);
    const auto game = GameManager::Instance();
    RunFrames();
    EXPECT_EQ(FindComponents<EventSystem>().size(), 1U);

    game->PauseGame();
    // The paused time must not count towards the session's start: 4.9 seconds after resuming it
    // has still just started, and 0.2 seconds later it has not.
    RunFor(20s);
    EXPECT_TRUE(game->IsPaused());
    game->ResumeGame();
    EXPECT_EQ(Time::Scale(), 2);

    RunFor(4.9s);
    EXPECT_TRUE(game->HasSessionJustStarted());
    RunFor(0.2s);
    EXPECT_FALSE(game->HasSessionJustStarted());
}

TEST_F(ManagersTest, TheFirstTouchComesOnceALevelAndNotFromAButton) {
    Ref<Joystick> joystick;
    Build([&](Object& root) {
        Object& canvas = AddOverlayCanvas(root, "Canvas")->GetObject();
        AddElement<Button>(canvas, "Button", Region::Centered({100, 100}));
        joystick = AddElement<Joystick>(canvas, "Stick");
        joystick->name = "Movement";
    });
    const auto input = InputManager::Instance();
    input->onFirstTouch = VoidEvent::Named("FirstTouch");
    int raised = 0;
    Listen(input->GetObject(), input->onFirstTouch).Connect(input, [&] { ++raised; });

    // The middle of the screen is where the button lies, so this touch must not count as the first
    // one.
    host.input.Touch(host.screen.size / 2.0f);
    RunFrames(2);
    input->OnFirstTouch();
    EXPECT_EQ(raised, 0);

    host.input.Lift();
    RunFrames(2);
    input->OnFirstTouch();
    // The second call changes nothing; only OnLevelLoad below allows the event to be raised again.
    input->OnFirstTouch();
    EXPECT_EQ(raised, 1);
    input->OnLevelLoad();
    input->OnFirstTouch();
    EXPECT_EQ(raised, 2);

    host.input.Press(Key::Left);
    RunFrames();
    EXPECT_TRUE(input->IsJoystickMoving());
    // The key is still held, so it is the switched-off joystick alone that makes IsJoystickMoving
    // false.
    input->SetJoystickActive(false);
    EXPECT_FALSE(input->IsJoystickMoving());
}

TEST_F(ManagersTest, DesignEventsHaveTheirFixedShapes) {
    const auto analytics = AnalyticsManager::Instance();
    EXPECT_TRUE(host.analytics.initialized);
    // The parts are lowercased and joined with colons into one name.
    analytics->SendEvent({"Area", "Unlock", "Spa", "1", "X"});
    analytics->SendEvent("buy", {{"item_name", "X"}, {"player_money", 120}});
    // "scene_name" is among the fields that the manager adds to such an event by itself, so a
    // caller may not pass it.
    EXPECT_THROW(analytics->SendEvent("clash", {{"scene_name", "X"}}), std::invalid_argument);

    // Before any level both level numbers are 0 and the scene name is empty; the caller's own
    // fields follow them.
    const AnalyticsFields beforeAnyLevel{
        {"current_level", 0}, {"displaying_level", 0}, {"scene_name", {}}, {"item_name", "X"}, {"player_money", 120}};
    EXPECT_THAT(host.analytics.designEvents,
                ElementsAre(DesignEvent{"area:unlock:spa:1:x"}, DesignEvent{"buy", 0, beforeAnyLevel}));
    EXPECT_EQ(TakeLogged("Event => area:unlock:spa:1:x"), 1);
}

} // namespace
} // namespace VeskStudio
