/*
 * Plays a tiny app from start to report and checks what the playtest driver writes into its JSON.
 * The yard registers itself with a bot and an observer, and `PlayYard` turns a list of options
 * into a command line, plays it and returns the report. The avatar and the menu leave traces in
 * the world, which the observer copies into the report for the tests to read. The last test checks
 * the percentiles of `Durations` alone.
 */
#include "tools/playtest/driver.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/app.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/joystick.h"
#include "host/launch/launch_error.h"
#include "tests/support/temporary_folder.h"
#include "tools/playtest/measurements.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr Vec3 kGoal{0, 0, 4};
// The wall reaches from -4 to 4 in x and the floor from -7 to 7, so there is a gap 3 wide at
// either end. The avatar starts at z = -4, and the straight way to the goal leads through the
// wall.
constexpr Vec3 kWallSize{8, 2, 1};

/// Walks by the joystick as seen from the camera. Nothing stops it at the wall, so that a test can tell if it got
/// there.
struct Avatar final : Component {
    Ref<Joystick> joystick;
    bool enteredWall = false;

    void OnUpdate() override {
        // Only the camera's turn about the vertical counts; its downward tilt would otherwise
        // drive the avatar into the ground.
        const Quat heading = Euler(0, Camera::Main()->GetTransform().EulerAngles().y, 0);
        GetTransform().Translate(heading * Vec3{joystick->Horizontal(), 0, joystick->Vertical()} * 4.0f *
                                 Time::Delta());
        // Once set, it stays set. At 20 frames a second the avatar moves 0.2 a frame, so it cannot
        // skip a wall 1 deep between two checks.
        enteredWall |= Bounds::Around(kZero, kWallSize).Contains(GetTransform().Position());
    }
};

/// A yard with a wall across it, behind a menu with one small button.
void BuildYard(Object& root) {
    root.Add<Camera>("Camera", {.at = {-12, 12, 0}, .turn = {45, 90, 0}});
    Object& yard = root.Add<NavSurface>("Yard")->GetObject();
    yard.Add<BoxCollider>("Floor", {.at = {0, -0.5f, 0}})->SetSize({14, 1, 14});
    yard.Add<BoxCollider>("Wall", {.at = {0, 1, 0}})->SetSize(kWallSize);

    Object& screen = AddOverlayCanvas(root, "Screen")->GetObject();
    // The random start is what makes worlds with different seeds differ even when nobody plays.
    const auto avatar = root.Add<Avatar>("Avatar", {.at = {Random::Shared().Range(-1.0f, 1.0f), 0, -4}});
    avatar->joystick = AddElement<Joystick>(screen, "Joystick");
    AddTextButton(screen, "Covered", Region::Centered({100, 60}, {0, 300}), "Covered");

    // Added after "Covered" and filling the screen, the menu catches the touches meant for that
    // button until "Start" hides it.
    const auto menu = AddShape(screen, "Menu", Region::Fill(), kWhite);
    menu->blocksTouches = true;
    AddTextButton(menu->GetObject(), "Start", Region::Centered({40, 30}), "Start")->onClick.Connect(menu, [menu] {
        menu->GetObject().SetActive(false);
    });
}

struct YardBot final : Bot {
    void Act(Hands& hands) override {
        // The menu comes first: the bot walks only in frames in which there was no "Start" to tap.
        if (!hands.TapButton("Menu/Start")) {
            hands.WalkTo(FindComponent<Avatar>()->GetTransform(), kGoal);
        }
    }
};

struct YardObserver final : Observer {
    bool IsFinished() const override { return Distance(_avatar->GetTransform().Position(), kGoal) < 0.3f; }
    void AddTo(Json& report) const override {
        report.Set("entered_wall", _avatar->enteredWall);
        report.Set("started", !FindObject("Menu"));
    }

private:
    // Looked up when the observer is made, so the yard must have been built by then.
    Ref<Avatar> _avatar = FindComponent<Avatar>();
};

AppDefinition DefineYard() {
    return {.name = "yard", .scenes = {{"Yard", BuildYard}}};
}

// Runs before `main` and enters the yard in `PlayableApps`, where `PlayYard` looks it up. The
// factories give each play a new bot and observer.
const Registration kYard("yard", {DefineYard, std::make_unique<YardBot>, std::make_unique<YardObserver>});

Json PlayYard(std::vector<const char*> arguments, const PlayableApp& app = PlayableApps().at("yard")) {
    // Stands in for the program name and the app name that come first on a real command line.
    arguments.insert(arguments.begin(), {"playtest", "yard"});
    return Play(app, ParseOptions(static_cast<int>(arguments.size()), arguments.data()).value());
}

TEST(Playtest, ABotTapsThroughAMenuWalksRoundAWallAndStopsWhenItHasFinished) {
    for (const auto& [fps, size] : {std::pair{"20", "540x960"}, {"144", "1600x900"}}) {
        const Json report = PlayYard({"--fps", fps, "--size", size});
        SCOPED_TRACE(report.Dump());
        EXPECT_EQ(report["finished"], true);
        EXPECT_EQ(report["entered_wall"], false);
        // The way round an end of the wall is about 11.6 long from the middle, or 2.9 seconds at 4
        // a second, so 5 leaves time for the menu but not for wandering.
        EXPECT_LT(report["seconds"].AsNumber(), 5);
        EXPECT_EQ(report["error_lines"], 0);
        EXPECT_EQ(report["exceptions"], 0);
        // No picture was asked for, so the report has no cost of drawing.
        EXPECT_FALSE(report.Find("draw_calls"));
    }
}

TEST(Playtest, TheMonkeyFindsSmallButtonsAndEqualSeedsGiveEqualWorlds) {
    const auto play = [](const char* player, const char* seed) {
        return PlayYard({"--player", player, "--seconds", "30", "--seed", seed});
    };
    const Json report = play("monkey", "3");
    EXPECT_EQ(report["started"], true);
    EXPECT_EQ(report["seconds"].AsNumber(), 30);
    EXPECT_EQ(report["state_hash"], play("monkey", "3")["state_hash"]);
    EXPECT_NE(report["state_hash"], play("none", "3")["state_hash"]);
    // With no player, nothing but the seeded start position of the avatar can tell these two
    // apart.
    EXPECT_NE(play("none", "3")["state_hash"], play("none", "4")["state_hash"]);
}

TEST(Playtest, AScriptedTapWaitsForItsTimeAndNeverReachesACoveredButton) {
    // The tap is due at second 2 and the play ends at second 1, so the menu stays.
    EXPECT_EQ(PlayYard({"--player", "none", "--seconds", "1", "--tap", "2", "Start"})["started"], false);
    // This tap is due at once, but the menu never goes away; a tap that is still undone at the end
    // is one error line.
    EXPECT_EQ(PlayYard({"--player", "none", "--seconds", "1", "--tap", "0", "Covered"})["error_lines"], 1);

    // "Covered" is due first, yet it has to wait until "Start" opens the way at second 1. Then
    // both succeed and no error is left.
    const Json report =
        PlayYard({"--player", "none", "--seconds", "2", "--tap", "1", "Start", "--tap", "0", "Covered"});
    EXPECT_EQ(report["started"], true);
    EXPECT_EQ(report["error_lines"], 0);
}

TEST(Playtest, FailuresOfTheBotAndOfQuittingAreCounted) {
    struct BrokenBot final : Bot {
        void Act(Hands&) override { throw std::runtime_error("lost"); }
    };
    const auto define = [] {
        AppDefinition definition = DefineYard();
        definition.afterFirstScene.emplace_back(
            [](App& app) { app.onQuit.Connect(app, [] { throw std::runtime_error("late"); }); });
        return definition;
    };
    const Json report = PlayYard({}, {define, std::make_unique<BrokenBot>});
    // One is the bot's and one comes from the quit handler, so the bot's first exception must end
    // the play instead of being repeated every frame.
    EXPECT_EQ(report["exceptions"], 2);
    EXPECT_EQ(report["finished"], false);
}

TEST(Playtest, TakesPicturesAndReportsTheCostOfTheLast) {
    const Testing::TemporaryFolder folder;
    const std::string shot = folder.Path("yard.png");
    const Json report = PlayYard(
        {"--player", "none", "--seconds", "2.5", "--size", "120x200", "--shot", shot.c_str(), "--shot-every", "1"});
    // Seconds 1 and 2 fit into 2.5 and give the numbered pictures; the plain name is there
    // besides.
    EXPECT_TRUE(folder.Has("yard.png") && folder.Has("yard-001.png") && folder.Has("yard-002.png"));
    EXPECT_FALSE(folder.Has("yard-003.png"));
    EXPECT_GT(report["triangles"].AsInteger(), 0);
    EXPECT_GT(report["draw_ms_p50"].AsNumber(), 0);
}

TEST(Playtest, RefusesBadOptions) {
    for (const auto& [option, value] : {std::pair{"--player", "cat"},
                                        {"--fps", "0"},
                                        {"--seconds", "-1"},
                                        {"--seconds", "nan"},
                                        {"--shot-every", "1"}}) {
        EXPECT_THROW(PlayYard({option, value}), Host::LaunchError) << option << ' ' << value;
    }
    EXPECT_THROW(PlayYard({}, {DefineYard}), std::runtime_error) << "there is no bot";
}

TEST(Durations, GivePercentilesByRank) {
    Durations durations;
    EXPECT_EQ(durations.Percentile(0.5), 0);
    // Adds from the largest down, so the result cannot depend on the order of arrival. Sorted,
    // ranks 1 to 60 hold 0.125 and ranks 61 to 100 their own number: rank 50 gives 0.125, rank 99
    // gives 99.
    for (int i = 100; i >= 1; --i) {
        durations.Add(i <= 60 ? 0.125 : i);
    }
    EXPECT_EQ(durations.Percentile(0.5), 0.125);
    EXPECT_EQ(durations.Percentile(0.99), 99);
}

} // namespace
} // namespace Playtest
