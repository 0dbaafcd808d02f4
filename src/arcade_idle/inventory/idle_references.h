#pragma once

#include <vector>

#include "arcade_idle/items/building_item.h"
#include "arcade_idle/items/character_item.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The list of everything that a game has configured. It sits on the inventory's object.
class IdleReferences final : public Component {
public:
    /// A piece of money to pick up.
    Template<ResourceItem> moneyResourceItem;
    /// The currency that counts as money.
    Ref<Currency> moneyCurrency;
    std::vector<Ref<Currency>> currencies;
    std::vector<Ref<CharacterItem>> characters;
    std::vector<Ref<BuildingItem>> buildings;
};

} // namespace VeskStudio::ArcadeIdleSystem
