/*
 * Gives the value, price and required player level of one character stat, all looked up in its
 * table by the saved level. No level is cached, so a raise made through one object shows in every
 * other with the same key.
 */
#pragma once

#include "salon/core/salon_types.h"
#include "salon/upgrades/upgrade_item.h"

namespace Game::Orchidia {

struct CharacterItem;

/// The level of one stat. Characters with the same item share it.
class CharacterUpgradeItem final : public UpgradeItem<CharacterUpgradeType> {
public:
    CharacterUpgradeItem(UpgradeValue upgradeValue, const CharacterItem& characterItem, CharacterUpgradeType type);

    void IncreaseUpgradeLevel() override;
    int GetUpgradeLevel() const override;
    float GetUpgradeItemValue() const override { return ValueItem.GetValue(GetUpgradeLevel()); }
    int GetUpgradeCostValue() const override { return ValueItem.GetCost(GetUpgradeLevel()); }
    int GetRequiredPlayerLevel() const override { return ValueItem.GetRequiredPlayerLevel(GetUpgradeLevel()); }
    int GetMaxUpgradeLevel() const override { return ValueItem.GetMaxUpgradeValue(); }

private:
    // The character item's `ID` followed by the name of the stat's enumerator; changing either
    // loses the saved level.
    std::string _levelKey;
};

} // namespace Game::Orchidia
