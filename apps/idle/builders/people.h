#pragma once

#include <vector>

#include "apps/idle/prelude.h"
#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/items/character_item.h"
#include "arcade_idle/items/idle_item.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// What the rest of the level needs of the player.
struct FarmPlayer {
    Ref<PlayerBrain> brain;
    Ref<IdleStack> hands;
    /// Hidden until it is won.
    Ref<Object> hoverboard;
};

/// The farmer, with goods in the hands, bills on the back, and a magnet for coins.
FarmPlayer AddPlayer(Object& level, Vec3 at);

/// The body of a worker of that kind, who hauls `goods`.
void BuildWorker(Object& root, Ref<CharacterItem> item, std::vector<Ref<Currency>> goods, Color overalls);

} // namespace Game::Farm
