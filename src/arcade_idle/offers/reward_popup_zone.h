#pragma once

#include <string>
#include <vector>

#include "framework/ui/animated_button.h"
#include "framework/ui/popup.h"

namespace VeskStudio::ArcadeIdleSystem {

class WaitZone;

/// The popup of a reward offer. It grants nothing: a game binds the button to its own reward.
class RewardPopupZone final : public Component {
public:
    Ref<Popup> popup;
    float itemOpenDuration = 0.35f;
    Ref<Label> titleText;
    Ref<Label> detailText;
    Ref<AnimatedButton> rewardButton;
    Ref<WaitZone> waitZone;
    /// Optional.
    Ref<Object> activityIndicator;
    std::string analyticKey;
    /// Whether the detail text is `detailTextFormat`, with "{0}", "{1}"... replaced by `formatParams`.
    bool isFormatted = false;
    std::string detailTextFormat;
    std::vector<std::string> formatParams;
    /// For the game to raise.
    Signal<> onRewardComplete;

    void SetDetailText(std::string text) const { detailText->SetText(std::move(text)); }
    void OnDetailTextFormatChange() const;
    void OnFormatParamsChange() const { OnDetailTextFormatChange(); }
    /// Shows the indicator in place of the button, or the other way round.
    void HandleActivityIndicator(bool show) const;
    void OnRewardAdsReady() const { SetWaiting(false); }
    void OnPopupWillShow();

    /// Hooks for a game to fill.
    void OpenAnimations() {}
    void RewardButtonClick() {}
    void OnPopupDidHide() {}

    static void Describe(auto& type) { type.Method("OpenAnimations", &RewardPopupZone::OpenAnimations); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetWaiting(bool isWaiting) const;
};

} // namespace VeskStudio::ArcadeIdleSystem
