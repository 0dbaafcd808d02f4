#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "framework/ui/panel.h"
#include "game_shell/ui/salon_view.h"

namespace Game {

class GamePanel;

class IGamePanel {
public:
    virtual ~IGamePanel() = default;

    virtual void GamePanelSettingsButtonTapped(GamePanel& gamePanel) = 0;
    virtual void GamePanelEditorButtonTapped(GamePanel& gamePanel) = 0;
    virtual void GamePanelReplayButtonTapped(GamePanel& gamePanel) = 0;
    virtual void GamePanelUpgradeButtonTapped() = 0;
};

/// The HUD. For the salon it also shows the player's level and the stars toward the next.
class GamePanel final : public Panel {
public:
    Ref<Button> settingsButton;
    Ref<Object> editorButton;
    /// Hidden until the salon's main tutorial is completed.
    Ref<Object> upgradeButton;
    Ref<ILevelUpAnimation> levelUpAnimation;
    Ref<Label> playerLevelText;
    Ref<Label> starRangeText;
    Ref<Image> starFillImage;
    /// Seconds that the star bar takes to follow a change.
    float fillDuration = 0;
    /// The star icon.
    Ref<Transform> starPoint;
    Ref<IGamePanel> listener;

    void SettingsButtonTapped();
    void EditorButtonTapped() { listener->GamePanelEditorButtonTapped(*this); }
    void ReplayButtonTapped() { listener->GamePanelReplayButtonTapped(*this); }
    void OnTappedPlayerUpgradeButton() const;
    void DisplaySettingsButton(bool display) const { settingsButton->GetObject().SetActive(display); }

    /// Hooks for a HUD that shows the level's number and progress.
    void UpdateLevelIndex(const std::string& displayingLevelText, int displayingLevelIndex) {}
    void UpdateProgressBar(float newProgress) {}

    /// For the salon's start: hangs the star target under its player camera, and shows the upgrade button if it is due.
    void InitializeGamePanel();
    /// The point in front of the player camera, in its own space, that the star icon covers.
    Vec3 GetItemPoint() const;
    void UpdateFillBar(int targetStarAmount, int currentStarAmount) const;
    /// Takes the level's index, and shows it counted from 1.
    void SetPlayerLevelText(int playerLevel) const;
    /// Pulses the star icon.
    void AddedNewStar();
    void TutorialCompletedEvent() const { upgradeButton->SetActive(true); }
    void TriggerLevelUpAnimation() const { levelUpAnimation->TriggerLevelUpAnimator(); }

    /// Debug buttons: one more star, and one more player level.
    void AddStart();
    void CompletedLevel();

private:
    void PlaceStarTarget() const;

    Ref<Transform> _starTargetPoint;
};

} // namespace Game
