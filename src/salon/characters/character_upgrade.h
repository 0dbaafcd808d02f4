#pragma once

#include <any>
#include <map>

#include "salon/characters/character_item.h"
#include "salon/core/character.h"
#include "salon/upgrades/character_upgrade_item.h"

namespace Game::Orchidia {

/// Applies the saved levels of speed, capacity and work speed to the character on its object.
class CharacterUpgrade final : public Component {
public:
    CharacterItem characterItem;

    void SetStats();
    /// Raises a stat by one level, if it is this kind of character that is meant.
    void UpdateCharacterUpgradeItem(CharacterType characterType, CharacterUpgradeType characterUpgradeType);
    /// The same for a `StatUpgrade`. All workers share their levels, so only the player is bound to that channel.
    void OnCharacterUpgrade(const std::any& obj);

    /// All three are 0 for a stat without a table.
    int GetUpgradeLevel(CharacterUpgradeType type) const;
    int GetUpgradeCost(CharacterUpgradeType type) const;
    int GetRequiredPlayerLevel(CharacterUpgradeType type) const;
    int SpeedLevel() const { return GetUpgradeLevel(CharacterUpgradeType::MovementSpeed); }

private:
    void OnCreate() override;
    void OnStart() override { SetStats(); }

    const CharacterUpgradeItem* Find(CharacterUpgradeType type) const;

    std::map<CharacterUpgradeType, CharacterUpgradeItem> _upgrades;
    Ref<ICharacter> _iCharacter;
};

} // namespace Game::Orchidia
