#pragma once

#include <vector>

#include "apps/idle/play/market_stall.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/buildings/building.h"
#include "arcade_idle/buildings/crafter.h"
#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/items/character_item.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "engine/scene/object.h"

namespace Playtest::Farm {

using namespace Game::Farm;
using namespace VeskStudio::ArcadeIdleSystem;
using namespace VeskStudio;
using namespace Engine;

/// What the bot and the observer see of the farm.
struct Survey {
    Ref<PlayerBrain> player;
    Ref<IdleStack> hands;
    Ref<MarketStall> stall;
    Ref<Crafter> kettle;
    std::vector<Ref<Building>> buildings;

    /// Looks again when the level is a new one. False while none has started.
    bool Refresh();

    static bool IsOnboardingDone();
    static int Hired(Ref<CharacterItem> worker);
    int BuildingsBought() const;
    int BuildingLevels() const;
    /// Of the player and of the workers.
    static int CharacterLevels();
};

} // namespace Playtest::Farm
