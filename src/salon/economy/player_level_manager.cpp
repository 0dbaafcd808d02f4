/*
 * Collects stars and trades them for levels. Each addition is saved and drawn first and then
 * compared with what the next level needs. A level gained is saved at once, but the HUD's number,
 * sound and particles wait for its animation, which calls back into this class. Both counts are
 * loaded on creation, so they are ready when the start step draws them.
 */
#include "salon/economy/player_level_manager.h"

#include "engine/storage/save_store.h"
#include "framework/managers/analytics_manager.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/care/stage_manager.h"
#include "salon/core/default_keys.h"
#include "salon/economy/saved_values.h"
#include "salon/ui/salon_hud.h"

namespace Game::Orchidia {

void PlayerLevelManager::OnCreate() {
    _currentLevelItemIndex = LoadCount(DefaultKeys::LevelItemIndexManagerSaveKey);
    _collectedStarAmount = LoadCount(DefaultKeys::CollectedStarAmountSaveKey);
    Singleton::OnCreate();
}

void PlayerLevelManager::OnStart() {
    HudPanel().UpdateFillBar(RequiredStars(), _collectedStarAmount);
    HudPanel().SetPlayerLevelText(_currentLevelItemIndex);
}

void PlayerLevelManager::AddStarPoint(int starAmount) {
    SetStars(_collectedStarAmount + starAmount);
    CheckLevelCompletionState();
}

void PlayerLevelManager::CompletedLevel() {
    // With 4 of 10 stars this adds 6. A surplus left from before, say 12 of 10, makes the
    // difference negative, and the count still lands on exactly 10.
    AddStarPoint(RequiredStars() - _collectedStarAmount);
}

void PlayerLevelManager::TriggerParticle() const {
    for (const auto& particles : levelUpParticles) {
        particles->Play();
    }
}

void PlayerLevelManager::UpdateLevelText() const {
    HudPanel().SetPlayerLevelText(_currentLevelItemIndex);
    SoundManager::Instance()->PlaySound(SoundSlot::kLevelUp);
    FeedbackManager::Instance()->GenerateHaptic(HapticType::Success);
}

int PlayerLevelManager::RequiredStars() const {
    // Level 0 reads row 1. With three rows, level 5 reads row 2, the last.
    return playerLevelItem.GetTargetLevelItem(_currentLevelItemIndex).requiredStarAmount;
}

void PlayerLevelManager::SetStars(int stars) {
    _collectedStarAmount = stars;
    SaveStore::Current().Save(DefaultKeys::CollectedStarAmountSaveKey, stars);
    HudPanel().UpdateFillBar(RequiredStars(), stars);
}

void PlayerLevelManager::CheckLevelCompletionState() {
    // With 12 stars and 10 required, the level rises and 2 stars remain. If those also suffice for
    // the following level, it is gained at the next addition.
    const int surplus = _collectedStarAmount - RequiredStars();
    if (surplus < 0) {
        return;
    }
    // The index rises before SetStars, so that the bar is drawn against the new level's
    // requirement.
    SaveStore::Current().Save(DefaultKeys::LevelItemIndexManagerSaveKey, ++_currentLevelItemIndex);
    SetStars(surplus);
    HudPanel().TriggerLevelUpAnimation();
    // Uses the raised index: the first gain sends lvl_1.
    AnalyticsManager::Instance()->SendEvent({StageManager::Instance()->WhichStagePlayer(),
                                             fmt::format("lvl_{}", _currentLevelItemIndex), "level", "star",
                                             "complete"});
}

} // namespace Game::Orchidia
