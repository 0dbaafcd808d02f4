#pragma once

#include <vector>

#include "arcade_idle/prelude.h"
#include "engine/scene/object.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A tutorial made of whole sections of the scene. The first unfinished one is shown, with the player in it.
class OnBoardingControl final : public Component {
public:
    /// From the start on, that of the object tagged "IdlePlayer".
    Ref<Transform> characterTransform;
    /// In order. Each is built inactive, with an `AlternativeOnboarding`.
    std::vector<Ref<Object>> allOnboardings;

    /// Reads the saved progress, and finds the player.
    void Initialize();
    /// Shows the first unfinished section, if there is one.
    void CreateOnboarding();
    void SpawnCharacterInsideOnboarding() const;

    /// The scene binds these two: the first finishes the current section, the second goes on with the next.
    void OnboardingDone();
    void OnboardingStart();

private:
    void OnStart() override;

    int _onboardingDoneNumber = 0;
    Ref<Object> _currentOnboarding;
};

} // namespace VeskStudio::ArcadeIdleSystem
