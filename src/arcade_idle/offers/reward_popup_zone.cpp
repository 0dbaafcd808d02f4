/*
 * Ties the popup's signals to the reward button and the waiting indicator while the component is
 * enabled. Each opening resets the button to its usable state, then calls `OpenAnimations` after a
 * short delay.
 */
#include "arcade_idle/offers/reward_popup_zone.h"

#include <fmt/args.h>

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kOpenAnimationsDelay = 0.25f;

} // namespace

void RewardPopupZone::OnEnable() {
    popup->onWillShow.Connect(this, &RewardPopupZone::OnPopupWillShow);
    popup->onDidHide.Connect(this, &RewardPopupZone::OnPopupDidHide);
}

void RewardPopupZone::OnDisable() {
    // The popup may be gone before this component is disabled.
    if (popup) {
        popup->onWillShow.Disconnect(this, &RewardPopupZone::OnPopupWillShow);
        popup->onDidHide.Disconnect(this, &RewardPopupZone::OnPopupDidHide);
    }
}

void RewardPopupZone::OnPopupWillShow() {
    HandleActivityIndicator(false);
    // The call is made by name, so the string must match the one registered in `Describe`.
    CallAfter(kOpenAnimationsDelay, "OpenAnimations");
}

void RewardPopupZone::HandleActivityIndicator(bool show) const {
    SetWaiting(show);
    rewardButton->ShowContent(!show);
}

void RewardPopupZone::SetWaiting(bool isWaiting) const {
    if (activityIndicator) {
        activityIndicator->SetActive(isWaiting);
    }
    rewardButton->SetIsEnabled(!isWaiting);
}

void RewardPopupZone::OnDetailTextFormatChange() const {
    if (!isFormatted) {
        return;
    }
    // The number of parameters is known only at run time, hence the dynamic store. Surplus
    // parameters are ignored, but "{2}" with two parameters makes `vformat` throw
    // `fmt::format_error`.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& parameter : formatParams) {
        arguments.push_back(parameter);
    }
    SetDetailText(fmt::vformat(detailTextFormat, arguments));
}

} // namespace VeskStudio::ArcadeIdleSystem
