/*
 * Starts a wipe by setting the animator trigger named after the enumerator, and derives the
 * waiting time from the animation speed.
 */
#include "game_shell/scenes/scene_transition.h"

#include "engine/animation/animator.h"

namespace Game {

void SceneTransition::StartAnimation(SceneTransitionType type) const {
    const auto animator = GetComponent<Animator>();
    // A trigger stays set until it is used, so an old one could start its wipe after this one.
    animator->ResetAllTriggers();
    animator->SetTrigger(EnumName(type));
}

void SceneTransition::OnAnimationSpeedChange() {
    GetComponent<Animator>()->SetFloat("AnimationSpeed", animationSpeed);
    // At a speed of 1.5 the one-second clip takes about 0.67 seconds. Zero is kept out of the
    // division.
    _waitForTransitionTime = animationSpeed > 0 ? 1 / animationSpeed : 0;
}

} // namespace Game
