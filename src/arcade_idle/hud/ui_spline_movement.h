#pragma once

#include <functional>

#include "arcade_idle/items/idle_item.h"
#include "engine/spline/spline_follower.h"

namespace VeskStudio::ArcadeIdleSystem {

/// One icon that carries an amount across the screen. It sits on its template's root, with the spline's three points
/// and the follower's object side by side below it. The template binds `OnHalfComplete` and `OnMoveComplete` to the
/// follower's `onControlPointReached`.
class UISplineMovement final : public Component {
public:
    using Arrival = std::function<void(int amount, Ref<Currency> currency)>;

    Ref<SplineFollower> splineController;
    Ref<Transform> startPoint;
    Ref<Transform> halfPoint;
    Ref<Transform> endPoint;
    /// How far it strays first. Distances and speeds are in screen pixels.
    float halfPointDistance = 0;
    /// Up to the half point, and after it.
    float firstSpeed = 1;
    float secondSpeed = 0;
    Arrival onComplete;

    /// An empty callback leaves `onComplete` as it is.
    void StartMovement(Vec3 startPosition, Vec3 endPosition, int amount, Ref<Currency> currency,
                       Arrival onMoveComplete);
    void ChangeSpeed(float speed) const { splineController->speed = speed; }

    void OnHalfComplete(const SplineMoveEvent& event) const;
    /// At the end point: delivers the amount, and destroys the icon.
    void OnMoveComplete(const SplineMoveEvent& event) const;

private:
    int _value = 0;
    Ref<Currency> _currency;
};

} // namespace VeskStudio::ArcadeIdleSystem
