/*
 * Sets up the runner and all that travels with it: the carrier, the cameras, the listener, the
 * effects and the gem counter. A follower gets the track as a spline, and the carrier starts at
 * the same place on it. Swipes move a target on the carrier, and the player is given that target
 * to follow. The RunEnding that is returned gathers what the end of a run needs; the caller still
 * has to give it the platform, and the hazard is set when the runner enters a hole.
 */
#include "apps/runner/level/runner_rig.h"

#include "apps/common/character/character.h"
#include "apps/common/character/character_clips.h"
#include "apps/common/ui/sorting_orders.h"
#include "apps/runner/bindings/swipe_input.h"
#include "apps/runner/level/seascape.h"
#include "apps/runner/models/runner_effects.h"
#include "engine/audio/audio_listener.h"
#include "engine/camera/camera.h"
#include "engine/particles/particle_trail.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "game_shell/components/camera_changer.h"
#include "game_shell/components/transform_follower.h"
#include "game_shell/components/virtual_camera_shake.h"
#include "game_shell/runner/move_parent.h"
#include "game_shell/runner/player.h"
#include "game_shell/runner/relative_follower.h"
#include "game_shell/runner/top_view_follower.h"
#include "game_shell/tags.h"

namespace Game {
namespace {

constexpr float kRunnerScale = 1.25f;
constexpr float kRunnerHeight = kCharacterHeight * kRunnerScale;
constexpr float kTurnSpeed = 16;
constexpr float kTurnAngle = 28;
constexpr float kStrideSeconds = 0.38f;

constexpr Placement kChaseView{.at = {0, 7, -9}, .turn = {24, 0, 0}};
constexpr Vec3 kFallViewOffset{0, 11, -3.5f};
constexpr float kBlendSeconds = 0.8f;

/// Under the level's title, where it hides nothing of the road.
constexpr Vec2 kCounterOffset{26, -96};
constexpr Vec2 kGemCounterSize{170, 64};

const CharacterLook kRunnerLook{
    .hairStyle = HairStyle::Ponytail,
    .outfit = {Garment::Trousers, Palette::kRose, Palette::kNavy, kWhite},
    .headwear = Headwear::Cap,
    .headwearColor = Palette::kYellow,
};

AnimatorController RunnerController() {
    AnimatorController controller;
    controller.State("Idle", IdleClip());
    controller.State("Run", RunClip(kStrideSeconds));
    controller.State("Cheer", CheerClip());
    // The idle clip with other arms, so it needs no clip of its own.
    controller.State("Fall", WithArms(IdleClip(0.35f), {0, 0, 100}, {0, 0, 160}, 1, 0.5f));
    return controller;
}

void AddLeader(Object& level, const SplinePath& path) {
    const auto spline = level.Add<Spline>("Track");
    // The same points as the path that the road and its objects are placed by, so the follower
    // keeps to the road.
    for (const Vec3 point : path.Points()) {
        spline->AddPoint(point);
    }
    const auto follower = level.Add<SplineFollower>("Follower");
    follower->GetObject().tag = Tags::kFollower;
    follower->spline = spline;
    // The carrier is placed at this distance too, so the two begin together.
    follower->SetPosition(Course::kStart);
}

Object& AddPlayer(Object& carrier) {
    // The target is a sibling of the player, not its child. As a child it would move whenever the
    // player moved towards it.
    const auto target = carrier.Add<RelativeFollower>("SwipeTarget");
    target->GetObject().AddComponent<SwipeInput>()->onSwipe.Connect(target, &RelativeFollower::TranslatePosition);

    const auto player = carrier.Add<Play::Player>("Player");
    player->relativeFollower = target->GetTransform();
    player->rotationSpeed = kTurnSpeed;
    player->rotationAngle = kTurnAngle;

    Object& runner = player->GetObject();
    runner.tag = Tags::kPlayer;
    // Kinematic, so forces do not push the runner about.
    runner.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    // The scale is worked in by hand because only the model child is scaled. The centre at half
    // the height puts the bottom of the capsule at the runner's feet.
    runner.AddComponent<CapsuleCollider>(kCharacterRadius * kRunnerScale, kRunnerHeight, kUp * (kRunnerHeight / 2));
    return runner;
}

Ref<ParticleSystem> AddEffect(Object& parent, std::string name, ParticleEffect effect, float height) {
    return parent.AddChild(std::move(name), {.at = kUp * height}).AddComponent<ParticleSystem>(std::move(effect));
}

Ref<GemPurse> AddPurse(Object& level, Object& runner) {
    const auto purse = runner.Add<GemPurse>("Purse");
    // The canvas belongs to the level and not to the runner, and is sorted one below the game's
    // own interface.
    Object& canvas = AddOverlayCanvas(level, "GemCounter", kGameUiOrder - 1)->GetObject();
    purse->counter = Theme::AddPill(canvas, "Gems", Region::At(Anchor::kTopLeft, kCounterOffset, kGemCounterSize),
                                    Theme::Icon("gem"), "");
    purse->sparkles = AddEffect(runner, "Sparkles", RunnerEffects::Sparkles(), 1);
    purse->spilledGems = AddEffect(runner, "SpilledGems", RunnerEffects::SpilledGems(), 1);
    return purse;
}

/// It rides on the carrier, so it turns with the track. Its collider is for the faders.
Ref<VirtualCamera> AddChaseCamera(Object& carrier) {
    // A child of the carrier rather than of the runner, so a swipe to the side or a turn of the
    // player does not swing the view.
    Object& camera = carrier.AddChild("ChaseCamera", kChaseView);
    camera.tag = Tags::kFollowerCam;
    camera.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
    camera.AddComponent<SphereCollider>()->SetTrigger(true);
    const auto view = camera.AddComponent<VirtualCamera>();
    camera.AddComponent<VirtualCameraShake>()->dontDestroy = false;
    return view;
}

Ref<VirtualCamera> AddFallCamera(Object& level) {
    Object& anchor = level.Add<TopViewFollower>("TopView")->GetObject();
    const auto view = level.Add<VirtualCamera>("FallCamera");
    CameraChanger::ChangeTarget(*view, anchor.GetTransform());
    view->followOffset = kFallViewOffset;
    // Starts at priority 0, as the score camera does. The chase camera keeps its default.
    view->SetPriority(0);
    return view;
}

void AddCameras(Object& level, Object& carrier, Color sky) {
    const auto camera = level.Add<Camera>("Camera");
    camera->backgroundColor = sky;
    camera->farPlane = kSightDistance;

    const auto changer = level.Add<CameraChanger>("CameraChanger");
    changer->dontDestroy = false;
    // There is one real camera, and its brain blends between the virtual ones for 0.8 seconds. The
    // changer knows only the two below; the score camera is reached through the platform.
    changer->brain = camera->GetObject().AddComponent<CameraBrain>();
    changer->brain->defaultBlend.seconds = kBlendSeconds;
    changer->cameras = {{CameraChanger::CamType::Follower, AddChaseCamera(carrier)},
                        {CameraChanger::CamType::ZoneAvailable, AddFallCamera(level)}};
}

} // namespace

Ref<RunEnding> AddRunnerRig(Level& level, const Course& course, const SplinePath& path) {
    Object& world = level.GetObject();
    AddLeader(world, path);
    Object& carrier = world.Add<MoveParent>("Carrier", OnPath(path, Course::kStart))->GetObject();
    Object& runner = AddPlayer(carrier);
    // The scale is on this child alone, so the purse, the effects and the collider on the runner
    // keep their own sizes.
    const auto animator = AddCharacter(runner.AddChild("Model", {.scale = Vec3{kRunnerScale}}), kRunnerLook).animator;
    animator->SetController(Shared<RunnerController>());
    // The name must match a state of RunnerController.
    Listen(runner, level.levelEvents.onLevelStart).Connect(animator, [animator] { animator->Play("Run"); });
    AddEffect(runner, "Dust", RunnerEffects::Dust(), 0.15f)->GetObject().AddComponent<ParticleTrail>()->spacing = 0.6f;
    AddCameras(world, carrier, course.look.sky);

    // The listener follows the runner and not the camera, which is about 11.4 away from the
    // carrier. The hum of a machine fades out over 14, so it is judged from where the runner is.
    const auto ears = world.Add<TransformFollower>("Ears");
    ears->target = runner.GetTransform();
    ears->GetObject().AddComponent<AudioListener>();

    const auto ending = world.Add<RunEnding>("Ending");
    ending->level = level;
    ending->animator = animator;
    // The purse hangs on the runner, but the caller reaches it through the ending to connect gates
    // and gem changes.
    ending->purse = AddPurse(world, runner);
    ending->confetti = AddEffect(runner, "Confetti", RunnerEffects::Confetti(), 1);
    ending->splash = AddEffect(runner, "Splash", RunnerEffects::SeaSpray(), 1);
    return ending;
}

} // namespace Game
