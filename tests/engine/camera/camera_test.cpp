/*
 * Checks the camera's projections and how a camera brain moves the real camera between virtual
 * ones. The rig has a follower that keeps an offset from the player and a fixed "Show" camera that
 * starts at a lower priority. Tests change priorities or move the player, run frames and compare
 * View, the real camera's position. The default blend is linear over 1 s, which is 60 frames, so
 * frame counts translate directly into blend progress.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_brain.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;
using CameraTest = AppTest;

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    host.screen.size = {500, 1000};
    // Turned by 90 degrees, the camera looks along +x and its right is -z. The point is therefore
    // 10 ahead, 5 to the right and 5 up.
    const auto camera = Object::Create("Camera", {.at = {0, 5, 0}, .turn = {0, 90, 0}}).AddComponent<Camera>();
    camera->fieldOfView = 90;
    const Vec3 point(10, 10, -5);

    // At depth 10 a field of view of 90 degrees reaches 10 up and, on a screen half as wide as
    // high, 5 sideways. So the point lies on the right edge, x 1, and at y 0.5 + 0.25.
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(point), {1, 0.75f, 10}));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(point), {500, 750, 10}));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({500, 750, 10}), point));
    const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
    EXPECT_TRUE(Near({clip.x, clip.y, clip.w}, {10, 5, 10}));
    const Ray ray = camera->ScreenPointToRay({500, 750});
    EXPECT_TRUE(Near(ray.At(Distance(ray.origin, point)), point));
    // A point behind the camera is recognised by its negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({-3, 5, 0}).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheOneEnabledLast) {
    EXPECT_FALSE(Camera::Main());
    const auto splash = Object::Create("Splash").AddComponent<Camera>();
    const auto level = Object::Create("Level").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), level);
    // Destroying the latest camera makes the one enabled before it the main camera again.
    level->GetObject().DestroyNow();
    EXPECT_EQ(Camera::Main(), splash);
}

class CameraRigTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Build([this](Object& root) {
            camera = root.Add<Camera>("Camera");
            brain = camera->GetObject().AddComponent<CameraBrain>();
            brain->defaultBlend = {BlendStyle::Linear, 1};
            player = root.AddChild("Player").GetTransform();
            follower = root.Add<VirtualCamera>("Follower");
            // Following and looking at the same object gives a view 10 up and 10 back that is
            // tilted down at the player.
            follower->follow = follower->lookAt = player;
            follower->followOffset = {0, 10, -10};
            show = root.Add<VirtualCamera>("Show", {.at = {20, 10, -10}, .turn = {45, 90, 0}});
            show->fieldOfView = 30;
            show->SetPriority(1);
        });
    }

    Vec3 View() const { return camera->GetTransform().Position(); }

    Ref<Camera> camera;
    Ref<CameraBrain> brain;
    Ref<Transform> player;
    Ref<VirtualCamera> follower;
    Ref<VirtualCamera> show;
};

TEST_F(CameraRigTest, StandsAtItsOffsetsFromTheMomentTheSceneWakes) {
    // No frame has run yet: building the scene is enough to put the camera in place.
    EXPECT_TRUE(Near(View(), {0, 10, -10}));
    player->SetPosition({3, 0, 4});
    follower->aimOffset = {0, 1, 0};
    RunFrames();
    EXPECT_TRUE(Near(View(), {3, 10, -6}));
    EXPECT_TRUE(Near(follower->GetTransform().Position(), View()));
    // The aim offset raises the target by 1, so the point at height 1 above the player lands in
    // the middle of the picture. The depth is dropped from the comparison.
    EXPECT_TRUE(Near({Vec2(camera->WorldToViewportPoint({3, 1, 4})), 0}, {0.5f, 0.5f, 0}));
}

TEST_F(CameraRigTest, TheHighestPriorityIsLiveAndAmongEqualsTheOneRaisedLast) {
    const auto live = [&] {
        RunFrames();
        return brain->LiveCamera();
    };
    EXPECT_EQ(live(), follower);
    show->SetPriority(10);
    // Setting 10 here does not count as a raise, so "Show" stays live. Going down to 1 and up
    // again does count and wins the tie.
    follower->SetPriority(10);
    EXPECT_EQ(live(), show);
    follower->SetPriority(1);
    follower->SetPriority(10);
    EXPECT_EQ(live(), follower);
    follower->SetEnabled(false);
    EXPECT_EQ(live(), show);
}

TEST_F(CameraRigTest, BlendsWithALevelHorizon) {
    // Makes the follower live for a frame first, because a change before the first frame would cut
    // instead of blend.
    RunFrames();
    show->SetPriority(20);
    RunFrames(30);
    // Halfway, x is the mean of 0 and 20, and the field of view of 45 lies midway between the
    // follower's 60 and 30. The right axis stays level although the two cameras face different
    // ways.
    EXPECT_TRUE(Near(View(), {10, 10, -10}, 0.01f));
    EXPECT_NEAR(camera->fieldOfView, 45, 0.01f);
    EXPECT_NEAR(camera->GetTransform().Right().y, 0, 1e-4f);
    RunFrames(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Near(View(), {20, 10, -10}));
}

TEST_F(CameraRigTest, CutsBeforeTheFirstFrameAndWhenAskedTo) {
    show->SetPriority(20);
    RunFrames();
    EXPECT_NEAR(View().x, 20, 1e-3f);
    brain->defaultBlend.style = BlendStyle::Cut;
    show->SetPriority(0);
    RunFrames();
    EXPECT_NEAR(View().x, 0, 1e-3f);
}

TEST_F(CameraRigTest, LosingTheCameraInMidBlendTurnsBackWithoutAJump) {
    RunFrames();
    show->SetPriority(20);
    RunFrames(30);
    // Removes the camera being blended to at x 10. The view must turn back from where it is,
    // moving about 10 / 60 in the first frame, and reach the follower within a second.
    show->GetObject().DestroyNow();
    RunFrames();
    EXPECT_NEAR(View().x, 10, 0.2f);
    RunFrames(60);
    EXPECT_NEAR(View().x, 0, 1e-3f);
}

TEST_F(CameraRigTest, ASmoothFollowerLagsWithoutSwivelling) {
    follower->followSmoothTime = 0.2f;
    RunFrames();
    const Vec3 forward = camera->GetTransform().Forward();
    player->SetPosition({5, 0, 0});
    RunFrames(6);
    // After 0.1 s the camera is under way but not there yet. Its direction must not turn towards
    // the player while it lags.
    EXPECT_NEAR(View().x, 2, 1.5f);
    EXPECT_TRUE(Near(camera->GetTransform().Forward(), forward));
    RunFor(2s);
    EXPECT_NEAR(View().x, 5, 0.01f);
}

TEST_F(CameraRigTest, NoiseShakesThePictureAndLeavesNoTrace) {
    const Vec3 rest = View();
    follower->noise = {.amplitudeGain = 5, .frequencyGain = 5};
    Bounds shaken;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        shaken.Include(View());
        // The shake goes to the real camera alone. The virtual camera stays put, so nothing adds
        // up from frame to frame.
        EXPECT_TRUE(Near(follower->GetTransform().Position(), rest));
    }
    EXPECT_NEAR(Length(shaken.Size()), 0.4f, 0.3f);
    follower->noise = {0, 0};
    RunFrames();
    EXPECT_TRUE(Near(View(), rest));
}

} // namespace
} // namespace Engine
