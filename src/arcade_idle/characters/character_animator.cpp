/*
 * Passes animation parameters on to the `Animator` of the same object. Setters and getters alike
 * go through `GetAnimator()`, which looks the component up on first use and keeps it, so no
 * start-up step has to come first. The ids of the shared parameters come from one table, which is
 * built at the first request and serves all characters.
 */
#include "arcade_idle/characters/character_animator.h"

#include "arcade_idle/characters/character_brain_base.h"
#include "engine/animation/animator.h"

namespace VeskStudio::ArcadeIdleSystem {

const CharacterAnimation& CharacterAnimator::CharacterAnimations() {
    static const CharacterAnimation kIds;
    return kIds;
}

int CharacterAnimator::GetAnimationId(CharacterAnimationParams paramType) {
    return CharacterAnimations().GetAnimationId(paramType);
}

Ref<Animator> CharacterAnimator::GetAnimator() {
    // A lookup that finds nothing is not remembered, so the next call tries again.
    if (!_animator) {
        _animator = GetComponent<Animator>();
    }
    return _animator;
}

Ref<CharacterBrainBase> CharacterAnimator::BrainBase() {
    if (!_brainBase) {
        _brainBase = GetComponentInParent<CharacterBrainBase>();
    }
    return _brainBase;
}

void CharacterAnimator::SetTrigger(AnimatorParameter animation) {
    GetAnimator()->SetTrigger(animation);
}

void CharacterAnimator::SetBool(AnimatorParameter animation, bool value) {
    GetAnimator()->SetBool(animation, value);
}

bool CharacterAnimator::GetBool(AnimatorParameter animation) {
    return GetAnimator()->GetBool(animation);
}

void CharacterAnimator::SetFloat(AnimatorParameter animation, float speed, std::optional<float> dampTime,
                                 std::optional<float> deltaTime) {
    // Damping needs both times. With only `dampTime` given, the value is set at once and that time
    // is ignored.
    if (dampTime && deltaTime) {
        GetAnimator()->SetFloat(animation, speed, *dampTime, *deltaTime);
    } else {
        GetAnimator()->SetFloat(animation, speed);
    }
}

float CharacterAnimator::GetFloat(AnimatorParameter animation) {
    return GetAnimator()->GetFloat(animation);
}

} // namespace VeskStudio::ArcadeIdleSystem
