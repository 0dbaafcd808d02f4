#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Drives the animator of a salon character. Standing, walking and sitting are one blend value, which is tweened;
/// special poses are bools, of which the last one set is remembered so that it can be cleared.
class CharacterAnimationControl final : public Component {
public:
    static constexpr float IdleBlendValue = 0;
    static constexpr float WalkBlendValue = 0.2f;
    static constexpr float RunningBlendValue = 0.4f;

    Ref<Animator> animator;
    float blendDuration = 0;

    void AnimationTransition(float blendValue, float duration);

    /// These three end the special pose.
    void Idle();
    void Walking();
    void ManicureWalking();

    void Sit();
    void SpecialIdle();

    /// The key is the name of a care type.
    void CareAnimate(std::string_view careAnimationKey);
    void Hello();
    void Bye();
    void Yawn();
    /// Ends a care pose a moment later, unless the character has begun something else by then.
    void CompletedCare();

    /// Chooses the blends for standing and moving, from what is carried and the level of the speed upgrade.
    void UpgradedCharacterSpeed(TransportStatus transportStatus, int movementUpgradeIndex);
    /// The same, and changes over to them.
    void TransportStatusChange(MovementState movementType, TransportStatus transportStatus, int upgradeIndex);

private:
    void Move(AnimState state, float blendValue);
    void SetPose(std::string_view key);
    void ClearPose() const;

    AnimState _animState = AnimState::Idle;
    Tween _transitionTween;
    float _idleBlendValue = IdleBlendValue;
    float _movementBlendValue = WalkBlendValue;
    float _upgradedMovementSpeed = 0;
    std::string _lastCareKey;
};

} // namespace Game::Orchidia
