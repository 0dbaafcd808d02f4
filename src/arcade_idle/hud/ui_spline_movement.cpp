/*
 * Flies one icon in two legs, by way of a randomly placed half point. `StartMovement` stores the
 * cargo, lays out the three points and starts at the first speed; the follower's events then drive
 * the rest. One handler changes the speed at the half point, the other ends the flight and hands
 * over the amount.
 */
#include "arcade_idle/hud/ui_spline_movement.h"

#include "engine/core/random.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kStrayFactor = 1.5f;

} // namespace

void UISplineMovement::StartMovement(Vec3 startPosition, Vec3 endPosition, int amount, Ref<Currency> currency,
                                     Arrival onMoveComplete) {
    if (onMoveComplete) {
        onComplete = std::move(onMoveComplete);
    }
    _currency = currency;
    _value = amount;
    ChangeSpeed(firstSpeed);

    // The stray is at most 1.5 times the distance: 100 gives a half point within 150 pixels of the
    // start.
    const Vec2 stray = Random::Shared().InsideUnitCircle() * (kStrayFactor * halfPointDistance);
    startPoint->SetPosition(startPosition);
    halfPoint->SetPosition({Vec2(startPosition) + stray, 0});
    endPoint->SetPosition({Vec2(endPosition), 0});
    splineController->SetPosition(0);
}

void UISplineMovement::OnHalfComplete(const SplineMoveEvent& event) const {
    if (event.controlPoint == halfPoint) {
        ChangeSpeed(secondSpeed);
    }
}

void UISplineMovement::OnMoveComplete(const SplineMoveEvent& event) const {
    // The handler is called for other control points too, and must not pay out at those.
    if (event.controlPoint != endPoint) {
        return;
    }
    GetObject().Destroy();
    if (onComplete) {
        onComplete(_value, _currency);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
