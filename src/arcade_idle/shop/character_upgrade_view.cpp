/*
 * Shows the next level of one stat track and sells it: a paid and a rewarded click both end in
 * LevelUp, at the price of the view last loaded.
 */
#include "arcade_idle/shop/character_upgrade_view.h"

namespace VeskStudio::ArcadeIdleSystem {

void CharacterUpgradeView::LoadData() {
    const auto record = IdleInventory::GetCharacterData(item.idleItem);
    // Without a record or a track, the row keeps the view it had.
    if (const IdleLevelUpgrade* track = record ? record->GetUpgradeBy(item.upgradeType) : nullptr) {
        SetViewItem(ReadTrack(*track, record->buyCount != 0));
    }
}

void CharacterUpgradeView::OnRewardCompleted(bool success) {
    if (success) {
        LevelUp(true);
    }
}

void CharacterUpgradeView::OnBuyCompleted(bool success) {
    if (success) {
        UpgradeLevel();
    }
}

void CharacterUpgradeView::LevelUp(bool isFree) const {
    if (!ViewItem()) {
        return;
    }
    // Copied first, so that a reload during the calls below cannot change it.
    const int price = ViewItem()->price;
    for (const Ref<CharacterItem>& mutual : item.idleItem->mutualItems) {
        const auto record = IdleInventory::GetCharacterData(mutual);
        if (record && record->UpgradeLevel(item.upgradeType).track) {
            IdleInventory::OnCharacterLevelUpgrade(mutual);
        }
    }
    IdleInventory::UpgradeCharacterLevel(item.idleItem, price, item.upgradeType, isFree);
}

} // namespace VeskStudio::ArcadeIdleSystem
