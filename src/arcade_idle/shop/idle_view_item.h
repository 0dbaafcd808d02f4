#pragma once

#include <string>

#include "arcade_idle/prelude.h"
#include "framework/remote_config/idle_types.h"

namespace VeskStudio::ArcadeIdleSystem {

/// What a shop row shows, whatever it sells.
struct ShopRowState {
    std::string title;
    int level = 0;
    /// The number on the badge.
    int totalCount = 0;
    int price = 0;
    /// 0..1
    float progress = 0;
    bool canBuy = false;
    bool isMax = false;
    bool isAvailable = true;
    CostType costType = CostType::Currency;

    /// Sets the badge to `total`, and the bar to the share of it that is done.
    void SetProgress(int done, int total) {
        totalCount = total;
        progress = total > 0 ? Clamp01(static_cast<float>(done) / static_cast<float>(total)) : 0;
    }
};

/// The view model of a row that sells a `T`.
template <class T>
struct IdleViewItem : ShopRowState {
    Ref<T> idleItem;
};

/// The view model of a row that sells the levels of one track of a `T`.
template <class T, class E>
struct UpgradeViewItem : IdleViewItem<T> {
    E upgradeType{};
};

} // namespace VeskStudio::ArcadeIdleSystem
