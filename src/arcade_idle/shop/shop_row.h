#pragma once

#include <any>
#include <string>

#include "arcade_idle/items/idle_item.h"
#include "arcade_idle/shop/idle_view_item.h"
#include "framework/ui/animated_button.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The widgets and buttons that all shop rows share. A row reloads when it is enabled; the scene binds the rest.
class ShopRow : public Component {
public:
    Ref<AnimatedButton> rewardButton;
    Ref<AnimatedButton> buyButton;
    /// All optional.
    Ref<Image> progressImage;
    Ref<Image> unavailableImage;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> badgeText;
    Ref<Label> priceText;
    Ref<Object> activityIndicator;
    /// For games whose rows send analytics.
    std::string analyticKey;
    Signal<Ref<ShopRow>> onRewardComplete;
    Signal<Ref<ShopRow>> onBuyComplete;

    /// Reads the record and shows it. Throws when the row has no item.
    virtual void Reload();
    virtual void RefreshUI();
    /// Shows the indicator in place of the reward button's content, or the other way round.
    void HandleActivityIndicator(bool show) const;

    /// For the inventory's channel.
    void OnCurrencyChange(const std::any& obj);
    /// Reloads when `obj` is this row's item.
    void OnIdleItemBuy(Ref<IdleItem> obj);
    void OnRewardAdsReady() { Reload(); }

    /// Grants the reward at once: no advert is shown.
    void RewardButtonClick();
    void BuyButtonClick();

    void OnEnable() override { Reload(); }

protected:
    virtual void LoadData() = 0;
    virtual void OnRewardCompleted(bool success) = 0;
    virtual void OnBuyCompleted(bool success) = 0;
    /// For games whose rows send analytics.
    virtual void SendEvent(bool success, CostType costType) {}

private:
    virtual Ref<IdleItem> ConfiguredItem() const = 0;
    /// Null while there is nothing to show.
    virtual const ShopRowState* ShownState() const = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem
