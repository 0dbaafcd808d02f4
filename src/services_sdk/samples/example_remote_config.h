#pragma once

#include "services_sdk/remote_config/remote_config_data.h"
#include "services_sdk/utilities/singleton.h"

namespace TandrilSDK::Samples {

/// How a game adds a switch of its own to the SDK's.
struct ExampleRemoteConfig : RemoteConfigData {
    int backgroundMusic = 1;

    static void Describe(auto& type) {
        RemoteConfigData::Describe(type);
        type.Field("background_music", &ExampleRemoteConfig::backgroundMusic);
    }
};

/// Where such a game keeps them.
struct GameManager : Singleton<GameManager> {
    /// Empty until they are fetched.
    std::optional<ExampleRemoteConfig> remoteConfigs;
};

} // namespace TandrilSDK::Samples
