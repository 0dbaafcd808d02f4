/*
 * Counts how long a character stands still, then turns and moves it onto the marker. It replaces
 * the base class's standing and moving steps, so neither reports a `ZoneAction`; `onZoneReady` is
 * raised directly instead.
 */
#include "arcade_idle/zones/snap_zone.h"

#include "arcade_idle/dwell.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/vector_extensions.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

/// All snap zones share them.
constexpr int kTurnTweenId = 712;
constexpr int kMoveTweenId = 713;

} // namespace

void SnapZone::OnVisitorStand(const Visitor& visitor) {
    timer += Time::Delta();
    // The flag stays set after the tweens end, until the character moves or leaves, so each stop
    // snaps once.
    if (_isRotating || !HasReached(timer, actionStartDuration)) {
        return;
    }
    // Cleared on exit only: a second stop in the same visit snaps again without raising the
    // signal.
    if (!std::exchange(_hasEventRaised, true)) {
        onZoneReady.Raise();
    }
    timer = 0;
    GetCharacterToPos(visitor.character->GetTransform());
}

void SnapZone::OnVisitorMove(const Visitor& visitor) {
    timer = 0;
    CancelSnap();
}

void SnapZone::OnVisitorExit(const Visitor& visitor) {
    Zone::OnVisitorExit(visitor);
    _hasEventRaised = false;
    CancelSnap();
}

void SnapZone::GetCharacterToPos(Ref<Transform> characterTrans) {
    _isRotating = true;
    const Transform& marker = directionObject->GetTransform();
    const Vec3 spot = VectorExtensions::WithY(marker.Position(), characterTrans->Position().y);
    RotateTo(characterTrans, marker.Rotation(), rotateDuration).WithId(kTurnTweenId);
    MoveTo(characterTrans, spot, rotateDuration).WithId(kMoveTweenId);
}

void SnapZone::CancelSnap() {
    // Without this test, walking through one zone would stop a snap under way in another, as the
    // ids are shared.
    if (std::exchange(_isRotating, false)) {
        KillTweensWithId(kTurnTweenId);
        KillTweensWithId(kMoveTweenId);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
