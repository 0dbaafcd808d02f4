#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/tween/tween.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Shows at most one of an area's four zones, and reveals a new one in a camera show.
/// All but the lock zone start at scale 0, and showing a zone does not change its scale.
class ZoneController final : public Component {
public:
    /// Looks at the area.
    Ref<VirtualCamera> cam;
    /// Any of them may be unset.
    Ref<Object> lockZone;
    Ref<Object> reachLevelZone;
    Ref<Object> paymentZone;
    Ref<Object> upgradeZone;

    /// Makes the zone of a state the active one. With `animate`, and unless `initial`, it appears in a camera show.
    void ActivateZone(ImprovableAreaState zoneState, bool animate, bool initial);
    /// For a zone that was activated without a show and should be seen all the same.
    void ShowActiveZoneAtFullSize() const;
    /// Pops the upgrade zone up without a show.
    void ActivateUpgradeZone() const;
    /// A camera show that changes no zone.
    void JustDisplay() const;
    /// Both also call off a reveal that is waiting for the camera.
    void DisableActiveZone();
    void CloseAll();

    /// Reveals the active zone: the camera has arrived.
    void Animate(float animateDuration);
    static void Animate(Ref<Object> newZone, float transitionDuration);
    void Animate(Ref<Object> prevZone, Ref<Object> newZone, float transitionDuration);
    static void ScaleToZero(Ref<Object> targetZone);

private:
    struct Target {
        Ref<Object> zone;
        bool levelUp = false;
    };

    void OnCreate() override;

    Target TargetFor(ImprovableAreaState zoneState) const;
    void CancelReveal();

    Ref<Object> _prevZone;
    Ref<Object> _activeZone;
    Tween _zoneAnimateSequence;
    bool _revealCancelled = false;
};

} // namespace Game::Orchidia
