/*
 * Holds the steps that builders of different characters share, each of which adds components to a
 * character and wires them to its rig or model. The functions do not depend on one another, so a
 * builder calls just those that its character needs. Most return the new component for the caller
 * to store or adjust.
 */
#include "apps/salon/builders/character_parts.h"

#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "apps/salon/models/supplies.h"
#include "engine/physics/rigid_body.h"
#include "salon/supplies/storage.h"

namespace Game::Orchidia {

Ref<CharacterAnimationControl> AddAnimationControl(Object& character, const CharacterRig& rig) {
    const auto control = character.AddComponent<CharacterAnimationControl>();
    control->animator = rig.animator;
    control->blendDuration = 0.15f;
    return control;
}

void AddPersonBody(Object& character, Object& bulk, int layer, LayerMask noticed) {
    bulk.layer = layer;
    // Centred at half its height, so that the capsule starts at the origin of `bulk` and not below
    // it. With `noticed` left at 0, its contact layers are the player's alone.
    bulk.AddComponent<CapsuleCollider>(kCharacterRadius, kCharacterHeight, kUp * (kCharacterHeight / 2))
        ->SetContactLayers(LayerBit(Layer::kPlayer) | noticed);
    character.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
}

Ref<NavAgent> AddWalkingAgent(Object& character, float speed) {
    const auto agent = character.AddComponent<NavAgent>();
    agent->speed = speed;
    // The same radius as the capsule's, so that paths leave room for the body that the player
    // bumps into.
    agent->radius = kCharacterRadius;
    agent->stoppingDistance = 0.05f;
    return agent;
}

Ref<Stack> AddStack(Object& character, const CharacterRig& rig, float secondsPerItem) {
    const auto carried = character.AddComponent<Storage>();
    carried->alignmentType = AlignmentType::Vertical;
    carried->objectsHolder = rig.handStack;
    // One bottle's height apart, so that the bottles stand on one another.
    carried->spacing = kOilBottleHeight;
    carried->stackDuration = 0.25f;

    const auto stack = character.AddComponent<Stack>();
    stack->mineStorage = carried;
    stack->resourceCollectRate = secondsPerItem;
    // Holds the sign over the character's head, not a number.
    stack->maxCapacity = AddFullSign(rig.overhead->GetObject());
    return stack;
}

Ref<PlayerCustomization> AddGadgets(Object& character, const StaffModel& model) {
    const auto customization = character.AddComponent<PlayerCustomization>();
    for (const auto& [careType, objects] : model.gadgets) {
        customization->gadgetList.push_back({careType, objects});
    }
    return customization;
}

Ref<CharacterUpgrade> AddStats(Object& character, const CharacterItem& item) {
    const auto stats = character.AddComponent<CharacterUpgrade>();
    stats->characterItem = item;
    return stats;
}

} // namespace Game::Orchidia
