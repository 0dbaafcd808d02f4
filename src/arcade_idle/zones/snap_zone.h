#pragma once

#include "arcade_idle/zones/zone.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A zone that puts a character who stops in it onto a marker.
class SnapZone final : public Zone {
public:
    /// The pose to take. The zone hides it.
    Ref<Object> directionObject;
    float rotateDuration = 0.2f;

    /// Turns and moves the character, who keeps its height.
    void GetCharacterToPos(Ref<Transform> characterTrans);

    void OnEnable() override { directionObject->SetActive(false); }

private:
    void OnVisitorStand(const Visitor& visitor) override;
    void OnVisitorMove(const Visitor& visitor) override;
    void OnVisitorExit(const Visitor& visitor) override;
    void CancelSnap();

    bool _isRotating = false;
    bool _hasEventRaised = false;
};

} // namespace VeskStudio::ArcadeIdleSystem
