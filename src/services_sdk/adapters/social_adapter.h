#pragma once

#include "services_sdk/adapters/base_adapter.h"
#include "services_sdk/adapters/vendor_adapters.h"

namespace TandrilSDK {

/// Starts the social network's SDK with the keys of the settings. Without them it warns and reports nothing.
class SocialAdapter final : public BaseAdapter<SocialAdapter>, public ISocialAdapter {
public:
    int Order() const override { return kOrder; }
    void Initialize(InitializedAction onInitialized, ProgressAction onProgressChanged) override;
    void AllowDataTracking() override;

private:
    static constexpr int kOrder = 4;

    void OnSocialInitComplete();
};

namespace SocialAdapterLoader {

/// Creates and registers the adapter, before the first scene.
void Load();

} // namespace SocialAdapterLoader
} // namespace TandrilSDK
