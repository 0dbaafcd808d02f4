#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class CareMachine;

/// Makes a machine's look pop up whenever its object is shown.
class StateChangeAnimate final : public Component {
public:
    /// Without one, nothing moves.
    Ref<CareMachine> careMachine;
    /// What moves. Unset, the first child.
    Ref<Transform> target;
    /// Played when the big animation lands.
    Ref<ParticleSystem> animateParticle;
    Ref<ParticleSystem> sparkleAnimateParticle;

    /// The rise takes `animateDelay` seconds, and the landing `animateDuration`.
    float animateHeight = 0;
    float animateDelay = 0;
    float animateDuration = 0;
    float shakeStrength = 0;
    int vibration = 0;
    Ease animateEase = Ease::Linear;
    /// The animation goes on when the object is hidden.
    bool reanimate = false;

    /// A squash, for a machine that somebody sits in.
    void CustomerAnimate();
    /// A leap, a shake and particles.
    void BigAnimate();

private:
    void OnEnable() override;
    void OnDisable() override;

    void KillAnimation() const;
    void Rest() const;
    void ResetHeight() const;
    void Land() const;

    bool _initialized = false;
    float _initialHeight = 0;
    Quat _initialAngle = kNoRotation;
    Tween _bigAnimateSequence;
};

} // namespace Game::Orchidia
