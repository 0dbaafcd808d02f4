#pragma once

#include <optional>

#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/shop/shop_row.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A shop row for a `TItem`, with the view model `TView`.
template <class TItem, class TView>
class UIIdleView : public ShopRow {
public:
    /// The scene sets its `idleItem` and `title`, and an upgrade row's `upgradeType`.
    TView item;

    /// What the row shows; empty until it has found something to show.
    const std::optional<TView>& ViewItem() const { return _viewItem; }

protected:
    void SetViewItem(TView viewItem) { _viewItem = std::move(viewItem); }

private:
    Ref<IdleItem> ConfiguredItem() const override { return item.idleItem; }
    const ShopRowState* ShownState() const override { return _viewItem ? &*_viewItem : nullptr; }

    std::optional<TView> _viewItem;
};

/// A shop row for one upgrade track of a `TItem`.
template <class TItem, class E>
class UIUpgradeView : public UIIdleView<TItem, UpgradeViewItem<TItem, E>> {
public:
    /// The track as it was when the row last read it.
    IdleLevelUpgrade upgradeData;

protected:
    /// Takes the track as `upgradeData`, and returns the view of its next level.
    UpgradeViewItem<TItem, E> ReadTrack(const IdleLevelUpgrade& track, bool isAvailable) {
        upgradeData = track;
        const IdleUpgradeSlot* next = track.NextUpgradeSlot();
        UpgradeViewItem<TItem, E> view = this->item;
        view.isAvailable = isAvailable;
        view.level = track.level;
        view.SetProgress(track.level, track.SlotCount());
        view.isMax = track.IsMaxLevel();
        view.price = next ? next->cost.amount : 0;
        view.costType = next ? next->cost.costType : CostType::Currency;
        view.canBuy = next && IdleInventory::CanBuy(view.price);
        return view;
    }
};

} // namespace VeskStudio::ArcadeIdleSystem
