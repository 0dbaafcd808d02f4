#pragma once

#include "engine/scene/object.h"
#include "services_sdk/prelude.h"

/// A demonstration of the SDK's public surface. No game uses it.
namespace TandrilSDK::Samples {

inline constexpr int kExampleSceneIndex = 1;

/// Starts the SDK, and opens the demonstration's screen when it is ready.
class Splash final : public Component {
private:
    void OnStart() override;
    void OnSDKInitialized();
};

} // namespace TandrilSDK::Samples
