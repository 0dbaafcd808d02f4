#include "services_sdk/consent/cmp_service.h"

#include "services_sdk/core/tandril_core.h"

namespace TandrilSDK {

bool CmpService::HasSupportedCmp() const {
    return TandrilCore::Instance()->HasSupportedCmp();
}

bool CmpService::IsGdpr() const {
    return TandrilCore::Instance()->IsGdpr();
}

bool CmpService::CanShowAds() const {
    return !HasSupportedCmp() || TandrilCore::Instance()->CanShowAds();
}

bool CmpService::CanShowPersonalizedAds() const {
    return !HasSupportedCmp() || TandrilCore::Instance()->CanShowPersonalizedAds();
}

void CmpService::ShowCmp(CompletedAction onCompletedAction) {
    _onCompletedAction = std::move(onCompletedAction);
    TandrilCore::Instance()->ShowCmp();
}

void CmpService::NotifyCompletedIfNeeded(const Json& errorProps) {
    // A copy, since the action may show the form again and so replace itself.
    if (const CompletedAction action = Instance()._onCompletedAction) {
        action(errorProps.IsNull() ? std::nullopt : std::optional(CmpError::New(errorProps)));
    }
}

} // namespace TandrilSDK
