/*
 * Turns requests to stand, walk, sit or pose into animator parameters. Movement is a single float
 * that is tweened while the blend bool is on; a pose turns that bool off and its own bool on. The
 * carrying status and the speed upgrade only choose which blend values later movement uses, until
 * `TransportStatusChange` applies them at once.
 */
#include "salon/characters/character_animation_control.h"

#include "engine/tween/tweens.h"
#include "framework/settings/game_settings.h"
#include "salon/core/default_keys.h"

namespace Game::Orchidia {
namespace {

constexpr float kManicureWalkBlend = 0.6f;
constexpr float kSpecialIdleBlend = 0.8f;
constexpr float kSitBlend = 1;
/// With full arms the blend tree runs the other way.
constexpr float kCarryingIdleBlend = 1;
constexpr float kCarryingWalkBlend = 0.8f;
constexpr float kMaxSpeedShare = 0.2f;
constexpr float kCompletedCareDelay = 0.1f;

} // namespace

void CharacterAnimationControl::AnimationTransition(float blendValue, float duration) {
    animator->SetBool(DefaultKeys::Movement_Blend_Key, true);
    // Two tweens would write the same float against each other. The new one starts from the
    // current value, so an interrupted blend does not jump.
    _transitionTween.Kill();
    _transitionTween = TweenValue(this, animator->GetFloat(DefaultKeys::Movement_Float_Key), blendValue, duration,
                                  [this](float value) { animator->SetFloat(DefaultKeys::Movement_Float_Key, value); })
                           .With(Ease::Linear);
}

void CharacterAnimationControl::Idle() {
    Move(AnimState::Idle, _idleBlendValue);
}

void CharacterAnimationControl::Walking() {
    Move(AnimState::Walk, _movementBlendValue);
}

void CharacterAnimationControl::ManicureWalking() {
    Move(AnimState::Walk, kManicureWalkBlend);
}

void CharacterAnimationControl::Sit() {
    AnimationTransition(kSitBlend, blendDuration);
}

void CharacterAnimationControl::SpecialIdle() {
    AnimationTransition(kSpecialIdleBlend, blendDuration);
}

void CharacterAnimationControl::CareAnimate(std::string_view careAnimationKey) {
    _animState = AnimState::Care;
    SetPose(careAnimationKey);
}

void CharacterAnimationControl::Hello() {
    SetPose("Hello");
}

void CharacterAnimationControl::Bye() {
    SetPose("Bye");
}

void CharacterAnimationControl::Yawn() {
    // `SetPose` remembers one key, so the earlier pose has to be cleared before its key is
    // overwritten.
    ClearPose();
    SetPose("Yawn");
}

void CharacterAnimationControl::CompletedCare() {
    // Without a care pose there is nothing to end, and a walking character must not be put back to
    // standing.
    if (_animState != AnimState::Care) {
        return;
    }
    // Set now and tested again after the delay: walking or a new care in between changes the
    // state, and the countdown then does nothing.
    _animState = AnimState::Idle;
    Countdown(this, kCompletedCareDelay).InRealTime().Then(this, [this] {
        if (_animState == AnimState::Idle) {
            Idle();
        }
    });
}

void CharacterAnimationControl::UpgradedCharacterSpeed(TransportStatus transportStatus, int movementUpgradeIndex) {
    // With 0.05 for each level, level 3 gives 0.15: the walk blend rises from 0.2 to 0.35, and the
    // carrying one falls from 0.8 to 0.65. The cap of 0.2 holds them at 0.4 and 0.6.
    _upgradedMovementSpeed =
        Clamp(GameSettings::Current().movementUpgradeEffectiveValue * static_cast<float>(movementUpgradeIndex), 0.f,
              kMaxSpeedShare);
    const bool carrying = transportStatus == TransportStatus::Transport;
    _idleBlendValue = carrying ? kCarryingIdleBlend : IdleBlendValue;
    _movementBlendValue =
        carrying ? kCarryingWalkBlend - _upgradedMovementSpeed : WalkBlendValue + _upgradedMovementSpeed;
}

void CharacterAnimationControl::TransportStatusChange(MovementState movementType, TransportStatus transportStatus,
                                                      int upgradeIndex) {
    UpgradedCharacterSpeed(transportStatus, upgradeIndex);
    if (movementType == MovementState::Running) {
        AnimationTransition(_movementBlendValue, blendDuration);
    } else {
        // Duration 0 changes a standing character over without a blend.
        AnimationTransition(_idleBlendValue, 0);
    }
}

void CharacterAnimationControl::Move(AnimState state, float blendValue) {
    _animState = state;
    ClearPose();
    AnimationTransition(blendValue, blendDuration);
}

void CharacterAnimationControl::SetPose(std::string_view key) {
    animator->SetBool(DefaultKeys::Movement_Blend_Key, false);
    _lastCareKey = key;
    animator->SetBool(_lastCareKey, true);
}

void CharacterAnimationControl::ClearPose() const {
    // The key is empty until the first pose. It is kept after clearing, so clearing twice merely
    // writes false again.
    if (!_lastCareKey.empty()) {
        animator->SetBool(_lastCareKey, false);
    }
}

} // namespace Game::Orchidia
