#pragma once

#include <memory>

#include "salon/areas/area_item.h"

namespace Game::Orchidia {

/// A place with a price, which remembers how much of it has been paid.
/// A `state` here is the one being paid for: `Unlocked` for the purchase, `Upgraded` for the upgrade.
class PurchasableArea : public Component {
public:
    std::shared_ptr<const AreaItem> areaItem;
    /// Each is raised with the states from and to, when its price has been paid in full.
    Signal<ImprovableAreaState, ImprovableAreaState> onUnlockArea;
    Signal<ImprovableAreaState, ImprovableAreaState> onUpgradeArea;

    /// Negative when there is no further upgrade.
    int GetAreaProcessCost(ImprovableAreaState state) const;
    int GetPaidAmount(ImprovableAreaState state) const;
    /// Only saves: for a payment that is still running.
    void RecordPaidAmount(ImprovableAreaState state, int paidAmount) const;
    /// Saves, and completes the purchase or the upgrade when the price is reached.
    void SavePaidAmount(ImprovableAreaState state, int paidAmount) const;

    virtual int GetUpgradeLevel() const = 0;

private:
    std::string PaidAmountKey(ImprovableAreaState state) const;
};

} // namespace Game::Orchidia
