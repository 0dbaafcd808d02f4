/*
 * Saves and loads an area's state, level and chosen section, each under the area's id with its own
 * suffix. The suffixes keep the three values apart in the one save store.
 */
#include "salon/upgrades/improvable_upgrade.h"

#include <algorithm>

#include "salon/economy/saved_values.h"

namespace Game::Orchidia {

ImprovableUpgrade::ImprovableUpgrade(std::shared_ptr<const AreaItem> areaItem, UpgradeValue upgradeValue)
    : UpgradeItem(std::move(upgradeValue)), _areaItem(std::move(areaItem)) {}

void ImprovableUpgrade::SetEnumType(const std::string& id, ImprovableAreaState enumValue) {
    // This id comes from the caller, while the level and the section use the `ID` of `_areaItem`.
    UpgradeItem::SetEnumType(id + EnumExtensionSaveKey, enumValue);
}

ImprovableAreaState ImprovableUpgrade::GetEnumType(const std::string& id, ImprovableAreaState initialEnumValue) const {
    return UpgradeItem::GetEnumType(id + EnumExtensionSaveKey, initialEnumValue);
}

void ImprovableUpgrade::IncreaseUpgradeLevel() {
    SaveStore::Current().Save(_areaItem->ID + UpgradeExtensionSaveKey, GetUpgradeLevel() + 1);
}

int ImprovableUpgrade::GetUpgradeLevel() const {
    // A saved 7 reads as 1. Raising it from there saves 2, which still reads as 1.
    return std::min(LoadCount(_areaItem->ID + UpgradeExtensionSaveKey), kHighestLevel);
}

int ImprovableUpgrade::GetUpgradedItemIndex() const {
    return LoadCount(_areaItem->ID + UpgradedItemIndexSaveKey);
}

void ImprovableUpgrade::SetUpgradedItemIndex(int index) {
    SaveStore::Current().Save(_areaItem->ID + UpgradedItemIndexSaveKey, index);
}

} // namespace Game::Orchidia
