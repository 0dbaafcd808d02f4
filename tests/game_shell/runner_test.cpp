/*
 * Runs a small track from the first touch to the finish and checks how swipes shift and turn the
 * runner, then checks the motions of obstacles by themselves. On the track a follower travels
 * along the spline while a relative follower holds the sideways offset, and the player keeps up
 * with both. Trigger lines across the track report the obstacle and the finish. The obstacle tests
 * need no level, so they use a plain app and look at the model's pose after set times.
 */
#include "apps/common/shell/level_scene.h"
#include "framework/events/event_listener.h"
#include "framework/settings/game_settings.h"
#include "game_shell/components/virtual_camera_shake.h"
#include "game_shell/obstacles/obstacle_manager.h"
#include "game_shell/runner/move_parent.h"
#include "game_shell/runner/player.h"
#include "game_shell/runner/relative_follower.h"
#include "game_shell/runner/top_view_follower.h"
#include "tests/game_shell/track_test.h"

namespace Game {
namespace {

using namespace Testing;

// The box is thin along the track and 10 deep across it, so the runner meets it wherever a swipe
// has put him: the offset stays between -2 and 3.
void AddLine(Object& parent, std::string_view tag, float x) {
    Object& line = parent.AddChild("Line", {.at = {x, 0, 0}});
    line.tag = tag;
    line.AddComponent<BoxCollider>(Vec3{0.2f, 2, 10})->SetTrigger(true);
}

/// A track along x, with an obstacle at 10 and two finish lines at 20.
void BuildTrack(Object& root) {
    root.Add<TopViewFollower>("TopView");
    Object& level = AddLevel(root, false)->GetObject();
    const auto spline = level.Add<Spline>("Track");
    spline->AddPoint(kZero);
    spline->AddPoint({100, 0, 0});
    const auto follower = level.Add<SplineFollower>("Follower");
    follower->GetObject().tag = Tags::kFollower;
    follower->spline = spline;

    Object& parent = level.Add<MoveParent>("Parent")->GetObject();
    const auto player = parent.Add<Play::Player>("Player");
    player->relativeFollower = parent.Add<RelativeFollower>("Relative")->GetTransform();
    player->rotationSpeed = 10;
    player->GetObject().AddChild("Model");
    // The body and the collider are what lets the trigger lines notice the player.
    player->GetObject().AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    player->GetObject().AddComponent<SphereCollider>();

    level.Add<VirtualCamera>("Camera")->GetObject().AddComponent<VirtualCameraShake>()->dontDestroy = false;
    AddLine(level, Tags::kObstacle, 10);
    AddLine(level, Tags::kFinish, 20);
    // The second finish line lies on the first, so the runner enters two at once and the level
    // must still end a single time.
    AddLine(level, Tags::kFinish, 20);
}

class RunnerTest : public GameTest {
protected:
    RunnerTest() : GameTest(GameType::Runner, {.levels = {{"Track", BuildTrack}}}) {
        // The expected values in the tests follow from these numbers: the track is run at 5 units
        // a second, a swipe moves the runner by half its length, a swipe of 1 is ignored, and the
        // offset is held between -2 and 3.
        assets.Write("GameSettings.json", ToJsonText(GameSettings{.savePassword = std::string(32, 't'),
                                                                  .playerTransformClamp = {-2, 3},
                                                                  .followerSpeed = 5,
                                                                  .relativeFollowDelay = 0.5f,
                                                                  .relativeSwipeSensibility = 0.5f,
                                                                  .relativeSwipeDeadZone = 1,
                                                                  .playerFollowDelay = 0.1f}));
    }

    static Transform& Runner() { return Levels().CurrentLevel()->player->GetTransform(); }
};

TEST_F(RunnerTest, ItRunsFromTheFirstTouchPastAnObstacleToTheFinish) {
    int endings = 0;
    const auto level = Levels().CurrentLevel();
    Listen(level->GetObject(), level->levelEvents.onLevelBeforeSuccess).Connect(level, [&] { ++endings; });
    // Sets a sideways offset of 4 * 0.5 = 2 before the start. The runner must not follow it until
    // the first touch.
    FindComponent<RelativeFollower>()->TranslatePosition({4, 0});
    RunFor(1s);
    EXPECT_TRUE(Near(Runner().Position(), kZero));

    TouchToStart();
    RunFor(1s);
    // One second at speed 5 gives x = 5. The track runs along x, so an offset of 2 to the right
    // appears as z = -2.
    EXPECT_TRUE(Near(Runner().Position(), {5, 0, -2}, 0.25f));
    EXPECT_TRUE(Near(FindComponent<TopViewFollower>()->GetTransform().Position(), Runner().Position()));

    // The camera's shake is the sign that the obstacle was hit, and the level goes on after it.
    ASSERT_TRUE(RunUntil([] { return FindComponent<VirtualCamera>()->noise.amplitudeGain > 0; }));
    EXPECT_NEAR(Runner().Position().x, 10, 1);
    EXPECT_EQ(level->state, Level::State::Started);

    // Five more seconds at speed 5 would carry the runner from 10 to about 35, so standing near 20
    // shows that the finish has stopped him.
    RunFor(5s);
    EXPECT_EQ(level->state, Level::State::BeforeSuccess);
    EXPECT_EQ(endings, 1);
    EXPECT_NEAR(Runner().Position().x, 20, 1);
    EXPECT_NEAR(FindComponent<SplineFollower>()->Position(), 20, 1);
}

TEST_F(RunnerTest, ASwipeCountsBeyondTheDeadZoneAndUpToTheClamp) {
    const auto follower = FindComponent<RelativeFollower>();
    // The offsets add up from row to row: 2 gives 1, then -3 takes 1.5 away and leaves -0.5. A
    // swipe of 50 would add 25 and ends at 3, and -50 ends at -2. The vertical part of 9 has no
    // effect.
    for (const auto& [swipe, x] : {std::pair{1.0f, 0.0f}, {-1, 0}, {2, 1}, {-3, -0.5f}, {50, 3}, {-50, -2}}) {
        follower->TranslatePosition({swipe, 9});
        EXPECT_TRUE(Near(follower->GetTransform().LocalPosition(), {x, 0, 0})) << swipe;
    }
    follower->ignoreTranslate = true;
    follower->TranslatePosition({2, 0});
    // The offset stays at -2, where the last row left it.
    EXPECT_EQ(follower->GetTransform().LocalPosition().x, -2);
}

TEST_F(RunnerTest, TheModelTurnsIntoASwipeAndStraightensWhenTheFingerRestsOrLifts) {
    // The signed difference gives a turn to the left as -20 and not as 340.
    const auto yaw = [] { return DeltaAngle(0, Runner().Child(0).LocalEulerAngles().y); };
    Vec2 finger = host.screen.size / 2.0f;
    // Moves the finger by the same step in 40 successive frames. The position is kept between
    // calls, so the second swipe goes on from where the first one ended.
    const auto swipe = [&](float step) {
        for (int frame = 0; frame < 40; ++frame) {
            host.input.Touch(finger += Vec2{step, 0});
            RunFrames();
        }
    };
    swipe(2);
    // A step of 2 with a rotation speed of 10 turns the model by 20 degrees.
    EXPECT_NEAR(yaw(), 20, 0.5f);
    // The finger stays down but rests. The turn fades gradually, with 2.7 of the 20 degrees left
    // after a second.
    RunFor(1s);
    EXPECT_NEAR(yaw(), 2.7f, 0.5f);

    swipe(-2);
    EXPECT_NEAR(yaw(), -20, 0.5f);
    // Lifting the finger must straighten the model at the same pace as resting it.
    host.input.Lift();
    RunFor(1s);
    EXPECT_NEAR(yaw(), -2.7f, 0.5f);
}

// Builds obstacles in an app without a level, where nothing else moves them.
class ObstacleTest : public AppTest {
protected:
    static Ref<Obstacle> Add(Obstacle::Type type, std::vector<Vec3> waypoints = {}) {
        const auto obstacle = Object::Create("Obstacle", {.at = {0, 0, 7}}).AddComponent<Obstacle>();
        obstacle->type = type;
        obstacle->speed = 1;
        // The model starts one unit above its origin, so a moving obstacle first has a way to go
        // before it begins its round.
        obstacle->model = obstacle->GetObject().AddChild("Model", {.at = kUp}).GetTransform();
        obstacle->moving.waypoints = std::move(waypoints);
        obstacle->rotating.angles = Obstacle::Rotating::Angles::Y;
        return obstacle;
    }
};

TEST_F(ObstacleTest, AMovingOneGoesToItsOriginAndThenRoundItsWaypoints) {
    const auto round = Add(Obstacle::Type::Moving, {kRight, -kRight});
    const auto single = Add(Obstacle::Type::Moving, {kRight});
    const auto none = Add(Obstacle::Type::Moving);
    const auto manager = ObstacleManager::Instance();
    // At speed 1 each stretch takes a second whatever its length: from above to the origin, to the
    // right, two units to the left, and to the right again.
    for (const Vec3 expected : {kZero, kRight, -kRight, kRight}) {
        RunFor(1s);
        EXPECT_TRUE(Near(round->model->LocalPosition(), expected, 0.15f));
    }
    // A single waypoint is reached and kept. Without waypoints the model stops at the origin.
    EXPECT_TRUE(Near(single->model->LocalPosition(), kRight));
    EXPECT_TRUE(Near(none->model->LocalPosition(), kZero));
    EXPECT_EQ(manager->obstacles.size(), 3);
}

TEST_F(ObstacleTest, AChangeOfTypeOrModelReplacesTheMotion) {
    const auto obstacle = Add(Obstacle::Type::Both, {kRight, -kRight});
    const Ref<Transform> first = obstacle->model;
    RunFor(1.5s);
    // After one second at the origin, the other half second covers half the way to the first
    // waypoint.
    EXPECT_TRUE(Near(first->LocalPosition(), kRight / 2.0f, 0.05f));
    // The turn is 180 degrees a second, so 1.5 seconds make 270 and the model faces along x. The
    // absolute value accepts either direction.
    EXPECT_NEAR(std::abs(first->Forward().x), 1, 0.01f);

    // The model is exchanged in the middle of a move. The old one must stay where it is, and the
    // new one, already at the origin, is half way to the waypoint after half a second.
    const Ref<Transform> second = obstacle->model = obstacle->GetObject().AddChild("Second").GetTransform();
    RunFor(0.5s);
    EXPECT_TRUE(Near(first->LocalPosition(), kRight / 2.0f, 0.05f));
    EXPECT_TRUE(Near(second->LocalPosition(), kRight / 2.0f, 0.05f));

    obstacle->type = Obstacle::Type::Oscillation;
    obstacle->oscillation = {.firstAngle = -30, .lastAngle = 50};
    std::vector<float> rolls;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // Signed angles are needed, as a roll of -30 could otherwise read as 330 and spoil the
        // minimum.
        rolls.push_back(DeltaAngle(0, second->EulerAngles().z));
    }
    EXPECT_NEAR(std::ranges::min(rolls), -30, 0.5f);
    EXPECT_NEAR(std::ranges::max(rolls), 50, 0.5f);
    // The move has ended with the change of type, so the model swings where it was left.
    EXPECT_TRUE(Near(second->LocalPosition(), kRight / 2.0f, 0.05f));
}

TEST_F(ObstacleTest, ItsModelStopsWhenItIsDestroyed) {
    const auto obstacle = Add(Obstacle::Type::Rotating);
    const Ref<Transform> model = obstacle->model;
    RunFor(0.25s);
    obstacle->DestroyComponent();
    RunFor(0.5s);
    // A quarter of a second gives 45 degrees. Had the motion outlived its obstacle, the model
    // would have reached 135.
    EXPECT_NEAR(Angle(model->Rotation(), kNoRotation), 45, 5);
}

} // namespace
} // namespace Game
