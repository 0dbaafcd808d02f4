#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/events/base_event.h"

namespace VeskStudio {

enum class InternetStatus { NotSet, Connected, Disconnected };

/// Watches whether a network is attached. On each change it raises a channel, and locks or unlocks the UI group on or
/// above its object. The first check counts as a change.
class InternetConnectionChecker final : public Component {
public:
    Ref<VoidEvent> onConnected;
    Ref<VoidEvent> onDisconnected;
    /// Seconds of game time between checks.
    float checkTimer = 1;
    InternetStatus internetStatus = InternetStatus::NotSet;

private:
    void OnStart() override { _canvasGroup = GetComponentInParent<CanvasGroup>(); }
    void OnUpdate() override;

    void Check();

    Ref<CanvasGroup> _canvasGroup;
    float _timer = 0;
};

} // namespace VeskStudio
