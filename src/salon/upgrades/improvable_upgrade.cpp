#include "salon/upgrades/improvable_upgrade.h"

#include "salon/economy/saved_count.h"

namespace Game::Orchidia {

ImprovableUpgrade::ImprovableUpgrade(std::shared_ptr<const AreaItem> areaItem, UpgradeValue upgradeValue)
    : UpgradeItem(std::move(upgradeValue)), _areaItem(std::move(areaItem)) {}

void ImprovableUpgrade::SetEnumType(const std::string& id, ImprovableAreaState enumValue) {
    UpgradeItem::SetEnumType(id + kEnumExtensionSaveKey, enumValue);
}

ImprovableAreaState ImprovableUpgrade::GetEnumType(const std::string& id, ImprovableAreaState initialEnumValue) const {
    return UpgradeItem::GetEnumType(id + kEnumExtensionSaveKey, initialEnumValue);
}

void ImprovableUpgrade::IncreaseUpgradeLevel() {
    SaveStore::Current().Save(_areaItem->ID + kUpgradeExtensionSaveKey, GetUpgradeLevel() + 1);
}

int ImprovableUpgrade::GetUpgradeLevel() const {
    return LoadCount(_areaItem->ID + kUpgradeExtensionSaveKey);
}

int ImprovableUpgrade::GetUpgradedItemIndex() const {
    return LoadCount(_areaItem->ID + kUpgradedItemIndexSaveKey);
}

void ImprovableUpgrade::SetUpgradedItemIndex(int index) {
    SaveStore::Current().Save(_areaItem->ID + kUpgradedItemIndexSaveKey, index);
}

} // namespace Game::Orchidia
