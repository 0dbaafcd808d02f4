#pragma once

#include "services_sdk/consent/cmp_error.h"
#include "services_sdk/utilities/singleton.h"

namespace TandrilSDK {

/// The consent-management form of the native plugin, which alone knows the answers.
class CmpService : public Singleton<CmpService> {
public:
    /// Takes no error when the form was completed.
    using CompletedAction = std::function<void(const std::optional<CmpError>&)>;

    bool HasSupportedCmp() const;
    bool IsGdpr() const;
    /// Both are true where there is no form to ask with.
    bool CanShowAds() const;
    bool CanShowPersonalizedAds() const;

    /// `onCompletedAction` hears every completion from now until the next call.
    void ShowCmp(CompletedAction onCompletedAction);
    /// `errorProps` is the native callback's "error" object, or null.
    static void NotifyCompletedIfNeeded(const Json& errorProps);

private:
    CompletedAction _onCompletedAction;
};

} // namespace TandrilSDK
