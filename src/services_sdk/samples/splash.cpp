/*
 * Connects to the SDK's ready signal before starting the SDK, so that a signal raised during the
 * start is not missed, then loads the demonstration's scene.
 */
#include "services_sdk/samples/splash.h"

#include "engine/scene/scenes.h"
#include "services_sdk/callbacks/tandril_callbacks.h"
#include "services_sdk/tandril.h"

namespace TandrilSDK::Samples {

void Splash::OnStart() {
    TandrilCallbacks::OnSDKInitialized().Connect(this, &Splash::OnSDKInitialized);
    Tandril::Initialize();
}

void Splash::OnSDKInitialized() {
    // Dropped first, so that a second signal cannot load the scene again.
    TandrilCallbacks::OnSDKInitialized().Disconnect(this, &Splash::OnSDKInitialized);
    Scenes::Current().LoadAsync(kExampleSceneIndex);
}

} // namespace TandrilSDK::Samples
