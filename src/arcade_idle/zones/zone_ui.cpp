/*
 * Passes a zone's display changes on to its labels, images and containers, and skips those that
 * are unset, so callers need no checks of their own. The calls do not depend on each other's
 * order.
 */
#include "arcade_idle/zones/zone_ui.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

void Show(Ref<Object> object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

void Write(Ref<Label> label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace

Tween ZoneUI::ChangeProgressBar(float progress, float duration) const {
    // A missing bar gives an empty tween, so the caller gets a value to handle either way.
    return fillBarImage ? FillBar::Fill(fillBarImage, progress, duration) : Tween();
}

void ZoneUI::ShowPriceKind(bool isRewarded) const {
    // The two get opposite values, so a switch of kind also hides the other price.
    Show(currencyContainer, !isRewarded);
    Show(rewardContainer, isRewarded);
}

void ZoneUI::SetIcon(const Sprite& sprite) const {
    if (iconImage && sprite) {
        iconImage->sprite = sprite;
    }
}

void ZoneUI::SetLockImageActive(bool isActive) const {
    if (lockImage) {
        lockImage->GetObject().SetActive(isActive);
    }
}

void ZoneUI::SetCostText(const std::string& text) const {
    Write(costText, text);
}

void ZoneUI::SetRewardText(const std::string& text) const {
    Write(rewardText, text);
}

void ZoneUI::SetUpgradeText(const std::string& text) const {
    Write(upgradeText, text);
}

} // namespace VeskStudio::ArcadeIdleSystem
