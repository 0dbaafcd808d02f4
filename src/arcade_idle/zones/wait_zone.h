#pragma once

#include "arcade_idle/zones/zone.h"
#include "arcade_idle/zones/zone_ui.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A zone that shows the wait on a bar. Moving only holds the wait up, and the exit is reported once the bar has
/// drained.
class WaitZone : public Zone {
public:
    ZoneUI zoneUI;
    /// Whether the bar turns to the camera.
    bool canControlCam = false;

    virtual void ShowHideUI(bool isActive);

    void OnCreate() override { zoneUI.ChangeProgressBar(0, 0); }
    void OnEnable() override { onZoneAction.Connect(this, &WaitZone::ShowAction); }
    void OnDisable() override { onZoneAction.Disconnect(this, &WaitZone::ShowAction); }
    void OnLateUpdate() override;

private:
    void OnVisitorEnter(const Visitor& visitor) override;
    void OnVisitorMove(const Visitor& visitor) override;
    void OnVisitorExit(const Visitor& visitor) override;
    void ShowAction(const ZoneAction& action);

    Tween _drain;
    Tween _slide;
};

} // namespace VeskStudio::ArcadeIdleSystem
