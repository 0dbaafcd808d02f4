#pragma once

#include <functional>

#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Something that flies into the HUD when it is collected.
class ItemTween : public Component {
public:
    float animateDuration = 0;
    /// The eases of the flight, along the player camera's axes.
    Curve xCurve = Curve::Linear();
    Curve yCurve = Curve::Linear();
    Curve zCurve = Curve::Linear();
    /// On arrival, as the camera sees it.
    Vec3 targetRotate = kZero;
    Vec3 targetScale = kOne;
    /// Seconds of waiting for each place in the collect order.
    float collectDelay = 0;

    /// Gives a copy from the pool a fresh pose, at full size.
    void PlaceAt(Vec3 position, Quat rotation) const;
    /// Flies to a point in the player camera's space.
    void GoToTarget(Vec3 targetVector, int collectOrder, std::function<void()> tweenCompleted);

    static float GetRand(float min, float max);

protected:
    ItemTween() = default;

    /// Leaves its parent and tumbles into the air.
    Tween Burst() const;

private:
    Tween _collectSequence;
};

} // namespace Game::Orchidia
