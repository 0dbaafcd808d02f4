/*
 * Assembles small buildings with zones and signs, and one player who is moved between the zones
 * and a far spot by setting a position. Zones react only as the test runs frames afterwards.
 */
#include "tests/arcade_idle/building_fixture.h"

#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/tags.h"
#include "arcade_idle/zones/wait_zone.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui.h"

namespace Testing {
namespace {

// Zones lie within 5 of their building along z and the buildings stand at z = 0, so this spot
// touches none.
constexpr Vec3 kOutside{0, 0, -50};

template <class T>
Ref<T> AddZone(Object& parent, std::string name, Vec3 at) {
    const auto zone = parent.Add<T>(std::move(name), {.at = at});
    // Keeps the wait before a zone acts short, so that tests can use brief run times.
    zone->actionStartDuration = 0.1f;
    zone->GetObject().tag = Tags::kZone;
    zone->GetObject().template AddComponent<BoxCollider>(Vec3{2}, kZero)->SetTrigger(true);
    return zone;
}

} // namespace

void BuildingFixture::Furnish(Building& building, Ref<BuildingItem> item) {
    Object& root = building.GetObject();
    // The step is added before use, so buildings stand at x = 10, 20 and so on, with their zones
    // apart. A reboot within a test does not start the count again.
    root.GetTransform().SetPosition({_nextSpot += 10, 0, 0});
    building.buildingItem = item;
    building.isAvailable = true;
    building.buildingObjects = {{{root.AddChild("Hut")}, {root.AddChild("Site")}}};
    building.dropZone = AddZone<DropZone>(root, "Buy", {0, 0, -5});
    Object& sign = AddWorldCanvas(building.dropZone->GetObject(), "Sign", {100, 100})->GetObject();
    building.dropZone->zoneUI = {.costText = AddText(sign, "Cost"), .rewardText = AddText(sign, "Reward")};
}

Ref<Zone> BuildingFixture::AddWaitZone(Building& building) {
    return AddZone<WaitZone>(building.GetObject(), "Wait", {0, 0, 5});
}

Object& BuildingFixture::Part(Ref<Building> building, std::string_view name) {
    return building->GetTransform().Find(name)->GetObject();
}

Character& BuildingFixture::Player() {
    // The reference is empty again once a reboot has destroyed the player, and the next call
    // builds another.
    if (!_player) {
        Build([this](Object& root) {
            root.GetTransform().SetPosition(kOutside);
            _player = root.AddComponent<Character>();
            root.AddComponent<CapsuleCollider>(0.3f, 1.f, kZero);
            // A kinematic body is not moved by gravity or contacts, so the player stays where
            // StepInto and StepOut put it.
            root.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
            const auto brain = root.AddComponent<PlayerBrain>();
            brain->characterItem = you;
            brain->movementType = PlayerBrain::MovementType::Translate;
            root.Add<Animator>("Model")->GetObject().AddComponent<CharacterAnimator>();
        });
    }
    return *_player;
}

void BuildingFixture::StepInto(Ref<Zone> zone) {
    Player().GetTransform().SetPosition(zone->GetTransform().Position());
}

void BuildingFixture::StepOut() {
    Player().GetTransform().SetPosition(kOutside);
}

} // namespace Testing
