#pragma once

#include <string>

#include "arcade_idle/zones/fill_bar.h"
#include "engine/ui/label.h"

namespace VeskStudio::ArcadeIdleSystem {

/// The labels and the bar of a zone. What is left unset is passed over.
struct ZoneUI {
    enum class AnimationType { None, UpMoveY };

    /// Shown for a price in money, and for one in rewarded activations.
    Ref<Object> currencyContainer;
    Ref<Object> rewardContainer;
    Ref<Image> fillBarImage;
    Ref<Image> iconImage;
    Ref<Image> lockImage;
    Ref<Label> costText;
    Ref<Label> rewardText;
    Ref<Label> upgradeText;
    /// How a wait zone's bar comes and goes.
    AnimationType animationType = AnimationType::None;

    /// Without a duration the bar is set at once, and the tween is empty.
    Tween ChangeProgressBar(float progress, float duration) const;
    void ShowPriceKind(bool isRewarded) const;
    /// Keeps the icon that it has when the sprite is empty.
    void SetIcon(const Sprite& sprite) const;
    void SetLockImageActive(bool isActive) const;
    void SetCostText(const std::string& text) const;
    void SetRewardText(const std::string& text) const;
    void SetUpgradeText(const std::string& text) const;
};

} // namespace VeskStudio::ArcadeIdleSystem
