/*
 * Turns the saved count of finished sections into the index of the section to show. OnStart reads
 * that count, then, unless the tutorial is saved as done, activates the section and moves the
 * player to its pivot. Finishing a section saves the raised count, which OnboardingStart then uses
 * to pick the next one.
 */
#include "arcade_idle/onboarding/on_boarding_control.h"

#include "arcade_idle/onboarding/alternative_onboarding.h"
#include "arcade_idle/tags.h"
#include "engine/scene/scenes.h"
#include "framework/managers/persist_manager.h"

namespace VeskStudio::ArcadeIdleSystem {

void OnBoardingControl::OnStart() {
    Initialize();
    if (!PersistManager::Instance()->IsOnboardingDone()) {
        CreateOnboarding();
        SpawnCharacterInsideOnboarding();
    }
}

void OnBoardingControl::Initialize() {
    _onboardingDoneNumber = std::max(PersistManager::Instance()->OnboardingDoneNumber(), 0);
    characterTransform = FindObjectWithTag(Tags::kIdlePlayer)->GetTransform();
}

void OnBoardingControl::CreateOnboarding() {
    // With 3 sections, counts 0 to 2 pick one; at 3 nothing is shown and _currentOnboarding stays
    // as it is, empty at the start, which the spawn checks.
    if (_onboardingDoneNumber < std::ssize(allOnboardings)) {
        _currentOnboarding = allOnboardings[_onboardingDoneNumber];
        _currentOnboarding->SetActive(true);
    }
}

void OnBoardingControl::SpawnCharacterInsideOnboarding() const {
    if (_currentOnboarding) {
        characterTransform->SetPosition(
            _currentOnboarding->GetComponent<AlternativeOnboarding>()->characterPivot->Position());
    }
}

void OnBoardingControl::OnboardingDone() {
    const auto record = PersistManager::Instance();
    record->SetOnboardingDone(true);
    _onboardingDoneNumber = TruncateToInt(_onboardingDoneNumber + 1.0);
    record->SetOnboardingDoneNumber(_onboardingDoneNumber);
    if (const Ref<Object> finished = std::exchange(_currentOnboarding, {})) {
        finished->SetActive(false);
    }
}

void OnBoardingControl::OnboardingStart() {
    PersistManager::Instance()->SetOnboardingDone(false);
    CreateOnboarding();
}

} // namespace VeskStudio::ArcadeIdleSystem
