#include "game_shell/ui/settings_panel.h"

#include "framework/managers/feedback_manager.h"
#include "framework/managers/persist_manager.h"

namespace Game {

void SettingsPanel::Display() {
    ShowSwitches();
    Panel::Display();
}

void SettingsPanel::HapticButtonTapped() const {
    const auto record = PersistManager::Instance();
    record->SetHapticsEnabled(!record->HapticsEnabled());
    AcknowledgeSwitch();
}

void SettingsPanel::SoundButtonTapped() const {
    const auto record = PersistManager::Instance();
    record->SetSoundsEnabled(!record->SoundsEnabled());
    AcknowledgeSwitch();
}

void SettingsPanel::MusicButtonTapped() const {
    const auto record = PersistManager::Instance();
    record->SetMusicEnabled(!record->MusicEnabled());
    AcknowledgeSwitch();
}

void SettingsPanel::CloseButtonTapped() {
    listener->SettingsPanelCloseButtonTapped(*this);
    PlayTapFeedback();
}

void SettingsPanel::ShowSwitches() const {
    const auto record = PersistManager::Instance();
    soundButton->SetActive(record->SoundsEnabled());
    musicButton->SetActive(record->MusicEnabled());
    hapticButton->SetActive(record->HapticsEnabled());
}

void SettingsPanel::AcknowledgeSwitch() const {
    ShowSwitches();
    PlayTapFeedback();
}

} // namespace Game
