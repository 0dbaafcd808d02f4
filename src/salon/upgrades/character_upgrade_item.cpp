#include "salon/upgrades/character_upgrade_item.h"

#include "salon/characters/character_item.h"
#include "salon/economy/saved_count.h"

namespace Game::Orchidia {

CharacterUpgradeItem::CharacterUpgradeItem(UpgradeValue upgradeValue, const CharacterItem& characterItem,
                                           CharacterUpgradeType type)
    : UpgradeItem(std::move(upgradeValue)), _levelKey(characterItem.ID + std::string(EnumName(type))) {}

void CharacterUpgradeItem::IncreaseUpgradeLevel() {
    SaveStore::Current().Save(_levelKey, GetUpgradeLevel() + 1);
}

int CharacterUpgradeItem::GetUpgradeLevel() const {
    return LoadCount(_levelKey);
}

} // namespace Game::Orchidia
