/*
 * Keeps a running sum per area item and state in the save store, and raises the purchase or
 * upgrade signal from the save that brings the sum up to the price.
 */
#include "salon/areas/purchasable_area.h"

#include "engine/storage/save_store.h"
#include "salon/economy/saved_values.h"

namespace Game::Orchidia {

using enum ImprovableAreaState;

int PurchasableArea::GetAreaProcessCost(ImprovableAreaState state) const {
    return state == Unlocked ? areaItem->purchaseCost : areaItem->GetUpgradeCost(GetUpgradeLevel());
}

int PurchasableArea::GetPaidAmount(ImprovableAreaState state) const {
    return LoadCount(PaidAmountKey(state));
}

void PurchasableArea::RecordPaidAmount(ImprovableAreaState state, int paidAmount) const {
    SaveStore::Current().Save(PaidAmountKey(state), paidAmount);
}

void PurchasableArea::SavePaidAmount(ImprovableAreaState state, int paidAmount) const {
    // Saved before the signals go out, so a listener that reads the paid amount finds the full
    // price. With a price of 100, a sum of 60 is only saved, while 100 also raises a signal.
    RecordPaidAmount(state, paidAmount);
    if (paidAmount < GetAreaProcessCost(state)) {
        return;
    }
    if (state == Unlocked) {
        onUnlockArea.Raise(Locked, Unlocked);
    } else if (state == Upgraded) {
        onUpgradeArea.Raise(Unlocked, Upgraded);
        // An upgrade that is still on offer was not taken, because another popup is open. It stays paid.
        if (!areaItem->UpgradableStatus()) {
            RecordPaidAmount(state, 0);
        }
    }
}

std::string PurchasableArea::PaidAmountKey(ImprovableAreaState state) const {
    return fmt::format("{}{}_paid_amount", areaItem->ID, EnumName(state));
}

} // namespace Game::Orchidia
