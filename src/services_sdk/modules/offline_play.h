#pragma once

#include "services_sdk/models/starter.h"
#include "services_sdk/modules/base_module.h"
#include "services_sdk/modules/offline_play_config.h"

namespace TandrilSDK {

/// Covers the game with the offline panel while there is no network. Where playing offline is allowed, it destroys
/// itself at its start.
class OfflinePlay final : public BaseModule<OfflinePlay>, public IStarter<OfflinePlayConfig> {
public:
    /// Whether the device is connected: at the first look, and then at each change.
    static Signal<bool>& OnNetworkStatusChanged();

    static bool IsInternetConnected();
    static void ShowNetworkOfflineView();
    static void HideNetworkOfflineView();

    void StartWith(OfflinePlayConfig config) override;

private:
    void InitializeOfflineView() const;
    Routine CheckNetworkStatusRoutine() const;
};

} // namespace TandrilSDK
