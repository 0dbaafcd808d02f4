#include "game_shell/ui/menu_manager.h"

#include "engine/storage/files.h"
#include "framework/managers/game_manager.h"
#include "game_shell/levels/level_manager.h"

namespace Game {
namespace {

constexpr float kProgressAtLoad = 0.05f;

} // namespace

void MenuManager::OnStart() {
    gamePanel->listener = this;
    settingsPanel->listener = this;
    levelFailedPanel->listener = this;
    levelSucceededPanel->listener = this;
    tutorialPanel->listener = this;
    editorPanel->listener = this;
}

void MenuManager::SetGameUICanvasGroup(float alpha, bool interactable) const {
    gameUICanvasGroup->alpha = alpha;
    gameUICanvasGroup->interactable = interactable;
}

void MenuManager::HideAllPanels() const {
    gamePanel->Hide();
    settingsPanel->Hide();
    levelSucceededPanel->Hide();
    levelFailedPanel->Hide();
    tutorialPanel->Hide();
}

void MenuManager::OnLevelLoad() const {
    HideAllPanels();
    gamePanel->UpdateProgressBar(kProgressAtLoad);
    gamePanel->DisplaySettingsButton(true); // The last level may have ended while the settings were open.
    gamePanel->Display();
    tutorialPanel->Display();

    const int number = LevelManager::Instance()->DisplayLevelIndex();
    gamePanel->UpdateLevelIndex(fmt::format("LEVEL {}", number), number);
}

void MenuManager::ShowResult(Panel& result) const {
    HideAllPanels();
    result.Display();
    Time::SetScale(1);
}

void MenuManager::RestartLevel() {
    LevelManager::Instance()->RestartCurrentLevel();
}

void MenuManager::GamePanelSettingsButtonTapped(GamePanel& panel) {
    panel.DisplaySettingsButton(false);
    tutorialPanel->Hide();
    settingsPanel->Display();
}

void MenuManager::SettingsPanelCloseButtonTapped(SettingsPanel& panel) {
    panel.Hide();
    gamePanel->DisplaySettingsButton(true);
}

void MenuManager::LevelSucceededPanelNextButtonTapped(LevelSucceededPanel& panel) {
    // The button is still there while the wipe closes, and a second tap would skip a level.
    if (const auto levels = LevelManager::Instance(); !levels->IsLoading()) {
        levels->LoadNextLevel();
    }
}

void MenuManager::GamePanelEditorButtonTapped(GamePanel& panel) {
    GameManager::Instance()->PauseGame();
    editorPanel->Display();
}

void MenuManager::EditorPanelLoadLevelButtonTapped(EditorPanel& panel, int levelIdx) {
    GameManager::Instance()->ResumeGame();
    LevelManager::Instance()->LoadLevel(levelIdx);
}

void MenuManager::EditorPanelCloseButtonTapped(EditorPanel& panel) {
    editorPanel->Hide();
    GameManager::Instance()->ResumeGame();
}

void MenuManager::EditorPanelClearSaveDataClick(EditorPanel& panel) {
    Files::Current().DeleteEverything();
    RestartLevel();
    Time::SetScale(1);
}

} // namespace Game
