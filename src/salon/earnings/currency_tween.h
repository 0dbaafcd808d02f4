#pragma once

#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The bill that one pulse of a payment sends into the zone.
class CurrencyTween final : public Component {
public:
    /// In percent.
    float initialScaleRate = 100;
    float collectTweenDuration = 0;
    /// Kept with the settings; nothing reads these three.
    float releaseTweenDuration = 0;
    Ease releaseTweenEase = Ease::OutQuad;
    Ease collectTweenEase = Ease::OutQuad;

    /// Jumps from where it is to the point, and goes back to the pool.
    void To(Ref<Transform> targetPoint);
    void Reset() const;

    static float GetRand(float min, float max);

private:
    Tween _tweenSequence;
};

} // namespace Game::Orchidia
