#include "salon/upgrades/character_upgrade_item.h"

#include <algorithm>

#include "salon/characters/character_item.h"
#include "salon/economy/saved_values.h"

namespace Game::Orchidia {

CharacterUpgradeItem::CharacterUpgradeItem(UpgradeValue upgradeValue, const CharacterItem& characterItem,
                                           CharacterUpgradeType type)
    : UpgradeItem(std::move(upgradeValue)), _levelKey(characterItem.ID + std::string(EnumName(type))) {}

void CharacterUpgradeItem::IncreaseUpgradeLevel() {
    SaveStore::Current().Save(_levelKey, GetUpgradeLevel() + 1);
}

int CharacterUpgradeItem::GetUpgradeLevel() const {
    // A damaged save must not run the table out to a speed that no wall stops.
    constexpr int kMostLevelsPastTheTable = 10;
    return std::min(LoadCount(_levelKey), GetMaxUpgradeLevel() + kMostLevelsPastTheTable);
}

} // namespace Game::Orchidia
