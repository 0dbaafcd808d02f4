/*
 * Passes the HUD's taps to its listener and shows the salon's stars and player level.
 * Initialization must come before an item point is asked for, because it creates the target that
 * is placed behind the star icon. The debug buttons change the salon first and then pulse the
 * icon.
 */
#include "game_shell/ui/game_panel.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/extensions/number_extensions.h"
#include "framework/managers/feedback_manager.h"
#include "game_shell/ui/hud_icon.h"

namespace Game {
namespace {

constexpr int kPercent = 100;

} // namespace

void GamePanel::SettingsButtonTapped() {
    listener->GamePanelSettingsButtonTapped(*this);
    PlayTapFeedback();
}

void GamePanel::OnTappedPlayerUpgradeButton() const {
    // This tap may come without a listener, and still gives its feedback.
    if (listener) {
        listener->GamePanelUpgradeButtonTapped();
    }
    PlayTapFeedback();
}

void GamePanel::InitializeGamePanel() {
    const auto salon = FindComponent<ISalonView>();
    // Created once and kept, so a later initialization only hangs it under the new salon's camera.
    if (!_starTargetPoint) {
        _starTargetPoint = Object::Create("star_ui_to_world_object").GetTransform();
    }
    // Parented first, because the position set next is local to the camera.
    _starTargetPoint->SetParent(salon->PlayerCameraTransform());
    PlaceStarTarget();
    upgradeButton->SetActive(salon->IsMainTutorialCompleted());
}

Vec3 GamePanel::GetItemPoint() const {
    PlaceStarTarget(); // The window may have changed its size.
    return _starTargetPoint->LocalPosition();
}

// Measured from the main camera, so that it also holds while that is away from the player camera.
void GamePanel::PlaceStarTarget() const {
    _starTargetPoint->SetLocalPosition(PointBehindIcon(*starPoint));
}

void GamePanel::UpdateFillBar(int targetStarAmount, int currentStarAmount) const {
    // The bar moves in whole percents: 1 star of 4 gives 25, which is a fill of 0.25.
    const int percent = NumberExtensions::Remap(currentStarAmount, 0, targetStarAmount, 0, kPercent);
    starRangeText->SetText(fmt::format("{}/{}", currentStarAmount, targetStarAmount));
    // Stops a fill that is still running, so that two tweens do not pull at the same image.
    KillTweens(starFillImage);
    FillTo(starFillImage, static_cast<float>(percent) / kPercent, fillDuration).With(Ease::Linear);
}

void GamePanel::SetPlayerLevelText(int playerLevel) const {
    // The long long sum cannot overflow, even for the greatest int.
    playerLevelText->SetText(std::to_string(playerLevel + 1LL));
}

void GamePanel::AddedNewStar() {
    PulseIcon(starPoint);
}

void GamePanel::AddStart() {
    FindComponent<ISalonView>()->GrantStar();
    AddedNewStar();
}

void GamePanel::CompletedLevel() {
    FindComponent<ISalonView>()->GrantPlayerLevel();
    AddedNewStar();
}

} // namespace Game
