#pragma once

#include "services_sdk/callbacks/callback.h"
#include "services_sdk/models/enums.h"

namespace TandrilSDK {

/// The parameter of `OnLoadingProgress`, for `InvokeEvent`.
struct LoadingProgress {
    Tag source = Tag::TandrilSDK;
    float progress = 0;
    float totalProgress = 0;
};

/// What the SDK tells the game: `TandrilCallbacks::OnSDKInitialized().Connect(this, &Splash::Begin)`.
namespace TandrilCallbacks {

/// The native plugin is up. For the core alone.
Callback<>& OnPluginInitialized();
/// Start-up has passed its gates and the adapters have started. Comes at most once in a run.
Callback<>& OnSDKInitialized();
Callback<AuthorizationStatus>& OnConsentResulted();
Callback<>& OnSessionStarted();
Callback<>& OnSessionEnded();
/// Who reports, how far they are, and the share of the adapters that have finished.
Callback<Tag, float, float>& OnLoadingProgress();

/// Raises one callback. `param` is an `AuthorizationStatus` or a `LoadingProgress` for the two that take one.
void InvokeEvent(CallbackType type, const std::any& param = {});

/// Acts on one of the native plugin's JSON callbacks.
void ForwardEvent(std::string_view json);

template <class... Args>
bool CanInvokeEvent(const Callback<Args...>& callback) {
    return callback.HasListeners();
}

} // namespace TandrilCallbacks
} // namespace TandrilSDK
