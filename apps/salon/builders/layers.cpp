/*
 * Adds the box colliders for floor triggers and obstacles, each on its own layer.
 */
#include "apps/salon/builders/layers.h"

namespace Game::Orchidia {
namespace {

constexpr float kTriggerHeight = 2;

} // namespace

Ref<BoxCollider> AddFloorTrigger(Object& object, Vec2 size, LayerMask noticed) {
    object.layer = Layer::kZone;
    // Raised by half its height, the box reaches from the object's origin to 2 above it.
    const auto trigger =
        object.AddComponent<BoxCollider>(Vec3{size.x, kTriggerHeight, size.y}, kUp * (kTriggerHeight / 2));
    trigger->SetTrigger(true);
    trigger->SetContactLayers(noticed);
    return trigger;
}

void AddObstacle(Object& parent, const Bounds& box) {
    Object& obstacle = parent.AddChild("Obstacle");
    obstacle.layer = Layer::kScenery;
    obstacle.AddComponent<BoxCollider>(box.Size(), box.Center());
}

} // namespace Game::Orchidia
