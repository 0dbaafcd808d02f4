/*
 * Places what stands in the runner's way: obstacles, holes, swinging gates and rainbows. Each
 * builder adds its objects under the given parent and sets up their colliders and components.
 * Obstacles and holes hand back a RunnerTrigger for the caller to connect, as nothing here decides
 * what a bump or a fall costs. Pendulums and rainbows, which can block the view, also get a
 * trigger box on their near side and a Fader.
 */
#include "apps/runner/level/obstacle_builder.h"

#include "apps/common/models/add_model.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/runner/bindings/sound_switch.h"
#include "apps/runner/models/track_models.h"
#include "game_shell/components/fader.h"
#include "game_shell/doors/hinge_door.h"

namespace Game {
namespace {

constexpr float kSwingDegrees = 38;
constexpr float kTravel = 2;
/// A pendulum stays solid until the runner is past it.
constexpr float kPendulumFadeDistance = 8.5f;
constexpr float kRainbowFadeDistance = 15;
constexpr float kHumDistance = 14;
/// A runner who has only a foot over the edge of a hole gets away with it.
constexpr float kHoleMercy = 0.55f;
constexpr float kSwingDoorDegrees = 110;
constexpr float kSwingDoorTorque = 12;

/// What an obstacle looks like, and the box that hurts.
struct Shape {
    Model (*model)();
    Vec3 size;
    Vec3 center;
};

Shape ShapeOf(Obstacle::Type type) {
    switch (type) {
        // Fixed leaves the switch for the barrier below, as would a value outside the enum. Apart
        // from the pendulum's, each box has its centre at half its height, so its underside is
        // level with the model's origin.
        case Obstacle::Type::Fixed: break;
        // The origin of this model is its pivot, so the box hangs a pendulum's length below it.
        case Obstacle::Type::Oscillation: return {PendulumModel, Vec3{1.7f * kPendulumRadius}, kUp * -kPendulumLength};
        case Obstacle::Type::Moving: return {BumperModel, {1.4f, 1.3f, 1}, kUp * 0.65f};
        case Obstacle::Type::Rotating: return {SweeperModel, {2 * kSweeperReach, 1, 0.35f}, kUp * 0.5f};
        case Obstacle::Type::Both: return {SpinningTopModel, Vec3{1.1f}, kUp * 0.55f};
    }
    return {BarrierModel, {1.6f, 1.2f, 0.4f}, kUp * 0.6f};
}

/// For what is tall enough to block the view. It fades once the camera is within `distance`.
void FadeBeforeTheCamera(Object& object, float distance) {
    // The box reaches from the object back towards the oncoming camera. The chase camera rides 9
    // behind the carrier, so at a distance of 8.5 its centre enters when the carrier is 0.5 past
    // the object.
    object.AddComponent<BoxCollider>(Vec3{2 * kRoadWidth, 20, distance}, kForward * (-distance / 2))->SetTrigger(true);
    object.AddComponent<Fader>();
}

void AddHum(Object& object) {
    const auto hum = object.AddComponent<AudioSourceController>();
    hum->audioClip = Sounds::MachineHum();
    hum->maxDistance = kHumDistance;
    object.AddComponent<SoundSwitch>();
}

void AddSwingLeaf(Object& doors, float side) {
    const Vec3 hingeAt{side * kRoadWidth / 2, 0, 0};
    AddModel(doors, "Post", MeshOf(SwingPostModel), {.at = hingeAt});

    Object& leaf = doors.AddChild("Leaf", {.at = hingeAt + kUp * (kSwingLeafSize.y / 2 + 0.2f)});
    // Both leaves reach from their hinge to the middle of the road. The right one is mirrored by a
    // negative scale on the model alone, so the body and its collider stay unscaled.
    AddModel(leaf, "Model", MeshOf(SwingLeafModel), {.scale = {-side, 1, 1}});
    leaf.AddComponent<BoxCollider>(kSwingLeafSize, Vec3{-side * kSwingLeafSize.x / 2, 0, 0});
    leaf.AddComponent<RigidBody>()->useGravity = false;
    const auto hinge = leaf.AddComponent<HingeJoint>();
    hinge->axis = kUp;
    hinge->useMotor = true;
    hinge->motor.force = kSwingDoorTorque;
    hinge->useLimits = true;
    hinge->limits = {.min = -kSwingDoorDegrees, .max = kSwingDoorDegrees};
    leaf.AddComponent<HingeDoor>();
}

} // namespace

Ref<RunnerTrigger> AddTrackObstacle(Object& parent, const Placement& place, const Course::ObstacleSpot& spot) {
    const auto obstacle = parent.Add<Obstacle>("Obstacle", place);
    Object& root = obstacle->GetObject();
    const Shape shape = ShapeOf(spot.type);
    Object& model = AddModel(root, "Model", MeshOf(shape.model))->GetObject();
    model.tag = Tags::kObstacle;
    // The box is on the model and not on the root, so what hurts moves along with what is seen.
    model.AddComponent<BoxCollider>(shape.size, shape.center)->SetTrigger(true);

    obstacle->type = spot.type;
    obstacle->speed = spot.speed;
    obstacle->model = model.GetTransform();
    obstacle->easeType = spot.type == Obstacle::Type::Moving ? Ease::InOutSine : Ease::Linear;
    // The settings of all three motions are filled in whatever the type is. The waypoints are 2 to
    // either side, so 4 apart.
    obstacle->moving.waypoints = {kRight * kTravel, kRight * -kTravel};
    obstacle->rotating.angles = Obstacle::Rotating::Angles::Y;
    obstacle->oscillation = {-kSwingDegrees, kSwingDegrees};

    if (spot.type == Obstacle::Type::Oscillation) {
        // Lifts the pivot. The frame and the fading box go on the root instead, so they stay still
        // while the model swings.
        obstacle->model->SetLocalPosition(kUp * kPendulumHeight);
        AddModel(root, "Frame", MeshOf(PendulumFrameModel));
        FadeBeforeTheCamera(root, kPendulumFadeDistance);
    } else if (spot.type == Obstacle::Type::Rotating || spot.type == Obstacle::Type::Both) {
        // Each half turn ends at 180 degrees in the world, so it is seamless only from 0.
        obstacle->model->SetRotation(kNoRotation);
        AddHum(model);
    }
    return model.AddComponent<RunnerTrigger>();
}

Ref<RunnerTrigger> AddHazard(Object& parent, const Course& course, const SplinePath& path, const Course::Hole& hole) {
    Object& hazard = parent.AddChild("Hazard", OnPath(path, hole.at + hole.length / 2, LaneCenter(hole.lane)));
    const auto reach = [&](int side) {
        // No mercy on a side where the next lane has a hole too, or there would be a strip between
        // the two triggers where nobody falls.
        return kTileSize / 2 - (course.HasHole(hole.at, hole.lane + side) ? 0 : kHoleMercy);
    };
    const Vec3 size{reach(-1) + reach(1), 2, hole.length - 2 * kHoleMercy};
    // The centre moves towards the side without mercy. With a hole only to the right, the box is
    // 0.55 narrower than a tile and its centre is 0.275 to the right.
    hazard.AddComponent<BoxCollider>(size, kRight * ((reach(1) - reach(-1)) / 2))->SetTrigger(true);
    return hazard.AddComponent<RunnerTrigger>();
}

void AddSwingDoors(Object& parent, const Placement& place) {
    Object& doors = parent.AddChild("SwingDoors", place);
    AddSwingLeaf(doors, -1);
    AddSwingLeaf(doors, 1);
}

void AddRainbow(Object& parent, const Placement& place) {
    FadeBeforeTheCamera(AddModel(parent, "Rainbow", MeshOf(RainbowModel), place)->GetObject(), kRainbowFadeDistance);
}

} // namespace Game
