#pragma once

#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Makes the border of a zone breathe.
class ZoneAnimate final : public Component {
public:
    Ref<Transform> borderTransform;
    /// Seconds for each way.
    float animateDuration = 0.5f;

private:
    void OnCreate() override { _borderInitialScale = borderTransform->LocalScale().x; }
    void OnEnable() override;
    void OnDisable() override { _borderSequence.Kill(); }

    Tween _borderSequence;
    float _borderInitialScale = 1;
};

} // namespace Game::Orchidia
