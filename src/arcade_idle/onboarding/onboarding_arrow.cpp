/*
 * Places the tutorial's two arrows each frame, and shows or hides them by target and distance.
 */
#include "arcade_idle/onboarding/onboarding_arrow.h"

#include "engine/animation/animator.h"
#include "engine/graphics/renderer.h"

namespace VeskStudio::ArcadeIdleSystem {

void OnboardingArrow::StartOnboarding(Ref<Transform> showTarget, float duration) {
    SetActivity(true);
    SetTarget(showTarget);
}

void OnboardingArrow::OnUpdate() {
    if (renderer) {
        // With distance 2, an arrow exactly 2 away already counts as close; without a target it
        // never does.
        const bool isClose = target && Distance(target->Position(), GetTransform().Position()) <= distance;
        renderer->SetEnabled(!(hideRendererWhenClosed && isClose));
    }
}

void OnboardingPlayerArrow::Init(const Game::LevelReferences& levelReferences) {
    OnboardingArrow::Init(levelReferences);
    _playerTransform = levelReferences.playerTransform;
    GetTransform().SetParent(nullptr);
}

void OnboardingPlayerArrow::OnLateUpdate() {
    if (target && _playerTransform) {
        const Vec3 position = Flat(_playerTransform->Position()) + kUp * offsetY;
        // The direction runs from target to player, so +z points away from the target: with the
        // player at x 3 and the target at x 0 it faces +x.
        GetTransform().SetPositionAndRotation(position, LookRotation(Flat(position - target->Position())));
    }
}

void OnboardingShowArrow::Init(const Game::LevelReferences& levelReferences) {
    if (animator) {
        animator->SetFloat("Speed", animationSpeed);
    }
    OnboardingArrow::Init(levelReferences);
}

// The second argument is a height here, and replaces offsetY at each start.
void OnboardingShowArrow::StartOnboarding(Ref<Transform> showTarget, float distanceY) {
    OnboardingArrow::StartOnboarding(showTarget, 0);
    offsetY = distanceY;
}

void OnboardingShowArrow::OnUpdate() {
    OnboardingArrow::OnUpdate();
    if (target) {
        GetTransform().SetPosition(target->Position() + kUp * offsetY);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
