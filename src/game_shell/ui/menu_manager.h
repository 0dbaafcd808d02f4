#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/singleton/singleton.h"
#include "game_shell/ui/editor_panel.h"
#include "game_shell/ui/game_panel.h"
#include "game_shell/ui/level_failed_panel.h"
#include "game_shell/ui/level_succeeded_panel.h"
#include "game_shell/ui/settings_panel.h"
#include "game_shell/ui/tutorial_panel.h"
#include "game_shell/ui/upgrade_panel.h"

namespace Game {

/// Owns the panels: shows the right ones as a level goes on, and turns taps on them into calls of the level manager.
class MenuManager final : public Singleton<MenuManager>,
                          public IGamePanel,
                          public ISettingsPanel,
                          public ILevelFailedPanel,
                          public ILevelSucceededPanel,
                          public ITutorialPanel,
                          public IEditorPanel {
public:
    /// Around the whole game UI.
    Ref<CanvasGroup> gameUICanvasGroup;
    Ref<GamePanel> gamePanel;
    Ref<SettingsPanel> settingsPanel;
    Ref<LevelFailedPanel> levelFailedPanel;
    Ref<LevelSucceededPanel> levelSucceededPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<EditorPanel> editorPanel;
    Ref<UpgradePanel> upgradePanel;
    Ref<Object> mainCanvas;

    void SetGameUICanvasGroup(float alpha, bool interactable) const;
    /// All but the editor and upgrade panels.
    void HideAllPanels() const;
    /// Has the displays of the money refresh themselves. They read the amount on their own.
    void SetMoneyText(int money) const { editorPanel->RaiseOnSetMoney(); }
    void UpdateLevelProgressBar(float percentage) const { gamePanel->UpdateProgressBar(percentage); }

    /// For the level's channels.
    void OnLevelLoad() const;
    void OnLevelStart() const { tutorialPanel->Hide(); }
    void OnLevelSuccess() const { ShowResult(*levelSucceededPanel); }
    void OnLevelFail() const { ShowResult(*levelFailedPanel); }
    void OnLevelFinished() const {}
    void OnPlayerTakeDamage() const {}

    void GamePanelSettingsButtonTapped(GamePanel& panel) override;
    void GamePanelEditorButtonTapped(GamePanel& panel) override;
    void GamePanelReplayButtonTapped(GamePanel& panel) override { RestartLevel(); }
    void GamePanelUpgradeButtonTapped() override { upgradePanel->ActivateCharacterPopUp(); }
    void SettingsPanelCloseButtonTapped(SettingsPanel& panel) override;
    void LevelFailedPanelTryAgainButtonTapped(LevelFailedPanel& panel) override { RestartLevel(); }
    void LevelSucceededPanelReplayButtonTapped(LevelSucceededPanel& panel) override { RestartLevel(); }
    void LevelSucceededPanelNextButtonTapped(LevelSucceededPanel& panel) override;
    void EditorPanelLoadLevelButtonTapped(EditorPanel& panel, int levelIdx) override;
    void EditorPanelCloseButtonTapped(EditorPanel& panel) override;
    /// Empties the data folder and restarts the level. Records that are in memory come back with their next save.
    void EditorPanelClearSaveDataClick(EditorPanel& panel) override;

private:
    void OnStart() override;

    void ShowResult(Panel& result) const;
    static void RestartLevel();
};

} // namespace Game
