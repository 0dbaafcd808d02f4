#pragma once

#include "apps/salon/models/staff_model.h"
#include "engine/navigation/nav_agent.h"
#include "salon/characters/character_animation_control.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/player_customization.h"
#include "salon/characters/stack.h"

// The components that several kinds of character have. Each goes on the character's own object.

namespace Game::Orchidia {

Ref<CharacterAnimationControl> AddAnimationControl(Object& character, const CharacterRig& rig);

/// Makes `bulk`, the character's object or the part of its figure that sits down, a capsule that the player bumps into,
/// and the character a body that only goes where it is put. It is on `layer`, and triggers on `noticed` notice it.
void AddPersonBody(Object& character, Object& bulk, int layer, LayerMask noticed = 0);

/// An agent that stops close enough to a seat to hop into it.
Ref<NavAgent> AddWalkingAgent(Object& character, float speed);

/// Bottles pile up in the arms. `secondsPerItem` is the pace of picking up and putting down.
Ref<Stack> AddStack(Object& character, const CharacterRig& rig, float secondsPerItem);

Ref<PlayerCustomization> AddGadgets(Object& character, const StaffModel& model);
Ref<CharacterUpgrade> AddStats(Object& character, const CharacterItem& item);

} // namespace Game::Orchidia
