/*
 * Connects the description panel's optional button and fills its two labels.
 */
#include "arcade_idle/onboarding/onboarding_hints.h"

#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"

namespace VeskStudio::ArcadeIdleSystem {

void OnboardingDescription::Init(const Game::LevelReferences& levelReferences) {
    OnboardingHint::Init(levelReferences);
    if (button) {
        // OnButtonClick is virtual, so a click reaches the override of a game's subclass.
        button->onClick.Connect(this, &OnboardingDescription::OnButtonClick);
    }
}

void OnboardingDescription::SetTexts(const std::string& description, const std::string& value) const {
    descriptionText->SetText(description);
    valueText->SetText(value);
}

} // namespace VeskStudio::ArcadeIdleSystem
