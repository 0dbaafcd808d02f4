/*
 * Runs the cycle of a shop row: Reload insists on an item, has the subclass read its data, then
 * paints the widgets from the resulting state. Both click handlers call the subclass's completion
 * hook before they reload, so that the repaint shows the outcome, and send the event last.
 */
#include "arcade_idle/shop/shop_row.h"

#include <stdexcept>

#include "engine/ui/ui_tweens.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kFillSeconds = 0.25f;

void Write(Ref<Label> label, std::string text) {
    if (label && !text.empty()) {
        label->SetText(std::move(text));
    }
}

} // namespace

void ShopRow::Reload() {
    if (!ConfiguredItem()) {
        throw std::logic_error("Idle item must be selected.");
    }
    LoadData();
    RefreshUI();
}

void ShopRow::RefreshUI() {
    const ShopRowState* state = ShownState();
    if (!state) {
        return;
    }
    if (unavailableImage) {
        unavailableImage->GetObject().SetActive(!state->isAvailable);
    }
    Write(priceText, state->isMax ? "MAX" : fmt::format("${}", state->price));
    Write(badgeText, std::to_string(state->totalCount));
    Write(titleText, state->title);
    if (progressImage) {
        // Stops a fill that still runs from an earlier refresh, which would go on pulling the bar
        // to its old value.
        KillTweens(progressImage);
        FillTo(progressImage, state->progress, kFillSeconds);
    }
    buyButton->SetIsEnabled(!state->isMax && state->canBuy);
    rewardButton->SetIsEnabled(!state->isMax);
    HandleActivityIndicator(false);
}

void ShopRow::HandleActivityIndicator(bool show) const {
    if (activityIndicator) {
        activityIndicator->SetActive(show);
    }
    rewardButton->ShowContent(!show);
}

void ShopRow::OnCurrencyChange(const std::any& obj) {
    // Given a pointer, any_cast returns null for a payload of another type instead of throwing.
    if (std::any_cast<Ref<Currency>>(&obj)) {
        Reload();
    }
}

void ShopRow::OnIdleItemBuy(Ref<IdleItem> obj) {
    if (obj && obj->id == ConfiguredItem()->id) {
        Reload();
    }
}

void ShopRow::RewardButtonClick() {
    rewardButton->SetIsEnabled(false);
    rewardButton->SetIsEnabled(true);
    OnRewardCompleted(true);
    Reload();
    onRewardComplete.Raise(this);
    SendEvent(true, CostType::Rewarded);
}

void ShopRow::BuyButtonClick() {
    // Read before the hook runs, since the purchase may reload the row and change `canBuy`.
    const bool success = ShownState() && ShownState()->canBuy;
    OnBuyCompleted(success);
    if (success) {
        Reload();
        onBuyComplete.Raise(this);
    }
    SendEvent(success, CostType::Currency);
}

} // namespace VeskStudio::ArcadeIdleSystem
