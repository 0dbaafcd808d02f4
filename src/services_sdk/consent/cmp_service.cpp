#include "services_sdk/consent/cmp_service.h"

#include "services_sdk/core/tandril_core.h"

namespace TandrilSDK {
namespace {

TandrilPlugin& Plugin() {
    return TandrilCore::Instance()->Plugin();
}

} // namespace

bool CmpService::HasSupportedCmp() const {
    return Plugin().HasSupportedCmp();
}

bool CmpService::IsGdpr() const {
    return Plugin().IsGdpr();
}

bool CmpService::CanShowAds() const {
    return !HasSupportedCmp() || Plugin().CanShowAds();
}

bool CmpService::CanShowPersonalizedAds() const {
    return !HasSupportedCmp() || Plugin().CanShowPersonalizedAds();
}

void CmpService::ShowCmp(CompletedAction onCompletedAction) {
    _onCompletedAction = std::move(onCompletedAction);
    Plugin().ShowCmp();
}

void CmpService::NotifyCompletedIfNeeded(const Json& errorProps) {
    // A copy, since the action may show the form again and so replace itself.
    if (const CompletedAction action = Instance()._onCompletedAction) {
        action(errorProps.IsNull() ? std::nullopt : std::optional(CmpError::New(errorProps)));
    }
}

} // namespace TandrilSDK
