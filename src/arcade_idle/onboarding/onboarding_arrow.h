#pragma once

#include "arcade_idle/onboarding/onboarding_item.h"

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

/// An arrow of the tutorial.
class OnboardingArrow : public OnboardingItem {
public:
    Ref<Renderer> renderer;
    /// Whether it is invisible within `distance` of its target.
    bool hideRendererWhenClosed = false;
    float distance = 2;
    float offsetY = 0.5f;

    void StartOnboarding(Ref<Transform> showTarget, float duration) override;
    void Finish() override { SetActivity(false); }

    void OnUpdate() override;
};

/// Stays with the player, at the height `offsetY`, and turns its *back* (-z) to the target.
class OnboardingPlayerArrow final : public OnboardingArrow {
public:
    void Init(const Game::LevelReferences& levelReferences) override;

    void OnLateUpdate() override;

private:
    Ref<Transform> _playerTransform;
};

/// Floats above the target.
class OnboardingShowArrow final : public OnboardingArrow {
public:
    /// Gets the float "Speed". Optional.
    Ref<Animator> animator;
    float animationSpeed = 1;

    void Init(const Game::LevelReferences& levelReferences) override;
    void StartOnboarding(Ref<Transform> showTarget, float distanceY) override;

    void OnUpdate() override;
};

} // namespace VeskStudio::ArcadeIdleSystem
