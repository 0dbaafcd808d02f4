/*
 * Polls the network and shows or hides the offline panel when the state changes. Starting hands
 * the texts to the panel and then begins the polling routine, unless offline play is allowed. The
 * signal is held apart from the module, so subscribing needs no instance of it.
 */
#include "services_sdk/modules/offline_play.h"

#include "engine/device/device.h"
#include "services_sdk/modules/tandril_ui.h"
#include "services_sdk/utilities/singleton.h"

namespace TandrilSDK {
namespace {

struct Listeners : Singleton<Listeners> {
    Signal<bool> onNetworkStatusChanged;
};

} // namespace

Signal<bool>& OfflinePlay::OnNetworkStatusChanged() {
    return Listeners::Instance().onNetworkStatusChanged;
}

bool OfflinePlay::IsInternetConnected() {
    return App::Current().Host<IDevice>().NetworkReachability() != Reachability::NotReachable;
}

void OfflinePlay::ShowNetworkOfflineView() {
    if (const auto view = TandrilUI::Instance()->offlineView) {
        view->Show();
    }
}

void OfflinePlay::HideNetworkOfflineView() {
    if (const auto view = TandrilUI::Instance()->offlineView) {
        view->Hide();
    }
}

void OfflinePlay::StartWith(OfflinePlayConfig config) {
    starterConfig = std::move(config);
    if (starterConfig.IsOfflinePlayEnabled) {
        GetObject().Destroy();
        return;
    }
    InitializeOfflineView();
    StartRoutine(CheckNetworkStatusRoutine());
}

void OfflinePlay::InitializeOfflineView() const {
    if (const auto view = TandrilUI::Instance()->offlineView) {
        view->Setup(starterConfig);
    }
}

Routine OfflinePlay::CheckNetworkStatusRoutine() const {
    for (std::optional<bool> previous;;) {
        // An empty `previous` differs from both true and false, so the first look always reports.
        // Looks of true, true, false report at the first and the third.
        if (const bool connected = IsInternetConnected(); connected != previous) {
            previous = connected;
            // Listeners hear of the change before the panel is shown or hidden.
            OnNetworkStatusChanged().Raise(connected);
            connected ? HideNetworkOfflineView() : ShowNetworkOfflineView();
        }
        co_await Seconds(static_cast<float>(starterConfig.NetworkCheckDuration));
    }
}

} // namespace TandrilSDK
