#pragma once

#include <string>

#include "arcade_idle/onboarding/onboarding_item.h"
#include "engine/tween/tween.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

/// A part of the tutorial that the kit only hides. What starting and finishing do is left to the game.
class OnboardingHint : public OnboardingItem {
public:
    void StartOnboarding(Ref<Transform> showTarget, float duration) override {}
    void Finish() override {}
};

/// A panel that explains a step.
class OnboardingDescription : public OnboardingHint {
public:
    Ref<Button> button;
    Ref<Label> descriptionText;
    Ref<Label> valueText;
    float delay = 0.3f;
    float blendDuration = 0.5f;

    void Init(const Game::LevelReferences& levelReferences) override;
    void SetTexts(const std::string& description, const std::string& value) const;
    /// Hooks for a game to fill.
    virtual void StartVisualize() {}
    virtual void OnButtonClick() {}
};

/// A hand that shows a gesture.
class OnboardingHand : public OnboardingHint {
public:
    Ref<Image> image;
    Ease ease = Ease::InSine;

    using OnboardingHint::StartOnboarding;
    /// A hook for a game to fill.
    virtual void StartOnboarding(Vec3 from, Vec3 to, float duration) {}
};

/// A highlight on a part of the level.
class OnboardingAreaController : public OnboardingHint {};

} // namespace VeskStudio::ArcadeIdleSystem
