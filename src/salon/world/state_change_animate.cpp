/*
 * Pops a machine's look each time its object is enabled: a squash back to full size if the machine
 * has a customer, otherwise a leap that ends in particles and a haptic. Both first stop what is
 * running and put the target back in the pose recorded on the first enable, so an animation cut
 * short leaves no offset for the next one.
 */
#include "salon/world/state_change_animate.h"

#include "engine/tween/tweens.h"
#include "framework/extensions/vector_extensions.h"
#include "framework/managers/feedback_manager.h"
#include "salon/care/care_machine.h"

namespace Game::Orchidia {
namespace {

constexpr Vec3 kSquashed{1, 0.2f, 1};
constexpr Vec3 kStretched{1, 1.2f, 1};
constexpr float kDegreesPerShakeStrength = 10;

} // namespace

void StateChangeAnimate::OnEnable() {
    // The resting pose is read once only. On a later enable the target may still be in mid-leap,
    // and that height would be taken for the resting one.
    if (!std::exchange(_initialized, true)) {
        if (!target) {
            target = GetTransform().Child(0);
        }
        _initialHeight = target->LocalPosition().y;
        _initialAngle = target->LocalRotation();
    }
    KillAnimation();
    if (!careMachine) {
        return;
    }
    if (careMachine->HasACustomer()) {
        CustomerAnimate();
    } else {
        BigAnimate();
    }
}

void StateChangeAnimate::OnDisable() {
    if (!reanimate) {
        KillAnimation();
    }
}

void StateChangeAnimate::CustomerAnimate() {
    Rest();
    ScaleTo(target, 1, animateDuration)
        .From(kSquashed)
        .With(Ease::OutBack)
        .Then(this, &StateChangeAnimate::ResetHeight);
}

void StateChangeAnimate::BigAnimate() {
    Rest();
    const Shake wobble{.strength = shakeStrength, .vibrato = vibration};
    // The rotation shake is in degrees: a `shakeStrength` of 0.2 rocks by 2.
    const Shake rock{.strength = shakeStrength * kDegreesPerShakeStrength, .vibrato = vibration};
    // Each `Join` runs alongside the `Append` before it. With a delay of 0.1 and a duration of
    // 0.4, the target rises and stretches for 0.1 seconds, falls and shakes for 0.4, and `Land`
    // follows at 0.5.
    _bigAnimateSequence =
        Sequence(this)
            .Append(LocalMoveYTo(target, _initialHeight + animateHeight, animateDelay).With(Ease::Linear))
            .Join(ScaleTo(target, kStretched, animateDelay).With(Ease::Linear))
            .Append(LocalMoveYTo(target, _initialHeight, animateDuration))
            .Join(ScaleTo(target, 1, animateDuration))
            .Join(ShakeScale(target, animateDuration, wobble))
            .Join(ShakeRotation(target, animateDuration, rock))
            .With(animateEase)
            .Then(this, &StateChangeAnimate::Land);
}

void StateChangeAnimate::KillAnimation() const {
    KillTweens(target);
    _bigAnimateSequence.Kill();
}

void StateChangeAnimate::Rest() const {
    // The tweens go first, since a running one would write over the pose set below.
    KillAnimation();
    ResetHeight();
    target->SetLocalScale(1);
    target->SetLocalRotation(_initialAngle);
}

void StateChangeAnimate::ResetHeight() const {
    target->SetLocalPosition(VectorExtensions::WithY(target->LocalPosition(), _initialHeight));
}

void StateChangeAnimate::Land() const {
    // The height is set before the particles take their position from the target.
    ResetHeight();
    animateParticle->GetTransform().SetPosition(target->Position());
    animateParticle->Play();
    sparkleAnimateParticle->Play();
    FeedbackManager::Instance()->GenerateHaptic(HapticType::SoftImpact);
}

} // namespace Game::Orchidia
