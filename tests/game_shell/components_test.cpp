/*
 * Runs small, separate scene components on the headless host and checks what they do to cameras,
 * materials, sound and transforms. Each test builds its own objects, lets frames or seconds pass
 * so that the components update, and then reads the result from the engine's objects or the host's
 * audio.
 */
#include "engine/audio/audio_listener.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game_shell/components/audio_source_controller.h"
#include "game_shell/components/camera_changer.h"
#include "game_shell/components/fader.h"
#include "game_shell/components/material_tile_remapper.h"
#include "game_shell/components/transform_follower.h"
#include "game_shell/components/virtual_camera_shake.h"
#include "tests/support/app_test.h"

namespace Game {
namespace {

using namespace Testing;

using ComponentsTest = AppTest;

TEST_F(ComponentsTest, AShakeDiesDownToNothing) {
    const auto camera = Object::Create("Camera").AddComponent<VirtualCamera>();
    camera->GetObject().AddComponent<VirtualCameraShake>();
    // The arguments are frequency, amplitude and seconds. The shake fades in a straight line:
    // halfway through its 0.1 seconds, 4 has become 2 and 6 has become 3.
    VirtualCameraShake::Instance()->ShakeCamera(4, 6, 0.1f);
    RunFor(0.05s);
    EXPECT_NEAR(camera->noise.frequencyGain, 2, 0.01f);
    EXPECT_NEAR(camera->noise.amplitudeGain, 3, 0.01f);
    RunFor(0.1s);
    EXPECT_EQ(camera->noise.amplitudeGain, 0);

    // A shake of no length must give a plain 0. A fade computed as 0 divided by 0 would be NaN,
    // which equals nothing, and the check would fail.
    VirtualCameraShake::Instance()->ShakeCamera(4, 6, 0);
    RunFrames();
    EXPECT_EQ(camera->noise.amplitudeGain, 0);
}

TEST_F(ComponentsTest, TheChosenCameraGetsTheTargetThePriorityAndItsCollider) {
    using enum CameraChanger::CamType;
    const auto follower = Object::Create("Follower").AddComponent<VirtualCamera>();
    const auto collider = follower->GetObject().AddComponent<SphereCollider>();
    const auto zone = Object::Create("Zone").AddComponent<VirtualCamera>();
    const Vec3 standOff = follower->followOffset;
    const auto changer = CameraChanger::Instance();
    changer->ChangeCameraBy(Follower, kOne, kOne); // There is none yet.
    changer->cameras = {{Follower, follower}};
    changer->ChangeCameraBy(ZoneAvailable, kOne, kOne); // There is none of that type.
    // Neither call above found a camera to change, so both cameras must still have the offsets
    // they were created with.
    for (const auto& cam : {follower, zone}) {
        EXPECT_EQ(cam->followOffset, standOff);
        EXPECT_EQ(cam->aimOffset, kZero);
    }

    changer->cameras.push_back({ZoneAvailable, zone});
    RunFrames();
    EXPECT_GT(follower->Priority(), zone->Priority());

    const Ref<Transform> target = Object::Create("Target").GetTransform();
    changer->ChangeCam(ZoneAvailable, target);
    // The target stands at the origin, so the camera's position equals the offset given here.
    changer->ChangeCameraBy(ZoneAvailable, {0, 5, -5}, kUp);
    RunFrames();
    EXPECT_GT(zone->Priority(), follower->Priority());
    EXPECT_EQ(zone->lookAt, target);
    EXPECT_TRUE(Near(zone->GetTransform().Position(), {0, 5, -5}));
    // The camera that lost its place also lets go of what it followed, and its collider is
    // switched off so that it no longer touches anything.
    EXPECT_FALSE(follower->follow);
    EXPECT_FALSE(collider->IsEnabled());
}

TEST_F(ComponentsTest, AWallFadesAroundTheFollowerCameraButItsEffectsDoNot) {
    const MaterialPtr shared = Material::Create({});
    Object& wall = Object::Create("Wall");
    wall.AddComponent<BoxCollider>()->SetTrigger(true);
    const auto fader = wall.AddComponent<Fader>();
    const auto bricks = wall.AddChild("Bricks").AddComponent<MeshRenderer>(nullptr, shared);
    const auto torch = wall.AddChild("Torch").AddComponent<MeshRenderer>(nullptr, shared);
    // A particle system below a renderer's object marks it as an effect, which the fader leaves
    // alone. Bricks and torch start from the same material, so the check on the torch also shows
    // that fading does not write to the shared one.
    torch->GetObject().Add<ParticleSystem>("Fire");

    const auto addBody = [](const char* tag) -> Transform& {
        Object& body = Object::Create(tag);
        body.tag = tag;
        body.AddComponent<SphereCollider>();
        return body.AddComponent<RigidBody>(RigidBody::Kind::Kinematic)->GetTransform();
    };
    // A body with another tag inside the wall's trigger must not start a fade, even after a full
    // second.
    addBody("Player");
    RunFor(1s);
    EXPECT_EQ(bricks->BaseColor().a, 1);

    Transform& camera = addBody("FollowerCam");
    RunFor(1s);
    EXPECT_EQ(bricks->BaseColor().a, 0.1f);
    EXPECT_EQ(torch->BaseColor().a, 1);

    // Called while the camera is still inside, so the way back to full opacity begins from
    // whatever this call left, not from the usual 0.1.
    fader->SetRendererAlpha0();
    camera.SetPosition({0, 9, 0});
    RunFor(2s);
    EXPECT_EQ(bricks->BaseColor().a, 1);
}

TEST_F(ComponentsTest, AMachineHumsWithinEarshotUnlessMuted) {
    Object::Create("Ears", {.at = {2.75f, 0, 0}}).AddComponent<AudioListener>();
    Object& machine = Build(
        [](Object& root) { root.AddComponent<AudioSourceController>()->audioClip = {"hum", [] { return Pcm{}; }}; });
    // The loop has to play again after its object was switched off and on.
    machine.SetActive(false);
    machine.SetActive(true);
    // The machine stands at the origin, 2.75 away from the listener, and that distance alone
    // brings the volume down to 0.25.
    EXPECT_EQ(host.audio.LoopVolume("hum"), 0.25f);
    machine.GetComponent<AudioSourceController>()->EnableSound(false);
    RunFrames();
    EXPECT_EQ(host.audio.LoopVolume("hum"), 0);
}

TEST_F(ComponentsTest, AFollowerStaysWhereItsTargetWasLast) {
    Object& target = Object::Create("Target", {.at = {1, 2, 3}, .turn = {0, 90, 0}});
    const auto follower = Object::Create("Follower").AddComponent<TransformFollower>();
    follower->SetTarget(target.GetTransform());
    // The target goes before a single frame has run with it, and the follower must still end up at
    // its position.
    target.Destroy();
    RunFrames(2);
    EXPECT_TRUE(Near(follower->GetTransform().Position(), {1, 2, 3}));
    // The target was turned by 90 degrees, but the follower takes over the position and not the
    // turn.
    EXPECT_TRUE(Near(follower->GetTransform().Forward(), kForward));
}

TEST_F(ComponentsTest, AFloorTilesItsOwnCopyOfTheMaterial) {
    const MaterialPtr shared = Material::Create({});
    Object& floor = Build([&](Object& root) {
        root.GetTransform().SetLocalScale({4, 1, 2});
        root.AddComponent<MeshRenderer>(nullptr, shared);
        root.AddComponent<MaterialTileRemapper>()->tileMapMultiplier = 0.5f;
    });
    // The tiling comes from the floor's X and Z scale times the multiplier: 4 times 0.5 is 2, and
    // 2 times 0.5 is 1.
    EXPECT_EQ(floor.GetComponent<Renderer>()->SharedMaterial().textureScale, Vec2(2, 1));
    EXPECT_EQ(shared->textureScale, Vec2(1, 1));
}

} // namespace
} // namespace Game
