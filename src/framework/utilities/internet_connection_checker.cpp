/*
 * Polls the device's reachability at an interval of game time and turns a change of status into
 * one event and one switch of the UI group.
 */
#include "framework/utilities/internet_connection_checker.h"

#include "engine/device/device.h"

namespace VeskStudio {

void InternetConnectionChecker::OnUpdate() {
    _timer += Time::Delta();
    if (_timer >= checkTimer) {
        // The overshoot is dropped, so the real gap is checkTimer rounded up to a whole frame.
        _timer = 0;
        Check();
    }
}

void InternetConnectionChecker::Check() {
    const bool isReachable = App::Current().Host<IDevice>().NetworkReachability() != Reachability::NotReachable;
    const InternetStatus status = isReachable ? InternetStatus::Connected : InternetStatus::Disconnected;
    if (status != internetStatus) {
        (isReachable ? onConnected : onDisconnected)->Raise();
        _canvasGroup->interactable = isReachable;
        internetStatus = status;
    }
}

} // namespace VeskStudio
