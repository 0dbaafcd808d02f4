/*
 * Stacks stars up to a limit and counts the rest as a backlog. A snapper entering the trigger
 * sends the shown stars to the HUD, where each credits itself on arrival, while the backlog is
 * credited at once. The saved number is the sum of both parts, so it is written after each change.
 */
#include "salon/earnings/star_desk.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/storage/save_store.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/core/default_keys.h"
#include "salon/core/snapper.h"
#include "salon/earnings/pool_manager.h"
#include "salon/earnings/star.h"
#include "salon/economy/player_level_manager.h"
#include "salon/economy/saved_values.h"

namespace Game::Orchidia {

void StarDesk::OnStart() {
    Alignment::OnStart();
    const int saved = LoadCount(StarAmountSaveKey);
    // With 12 saved and a limit of 8, eight stars are shown and the backlog becomes 4.
    while (GetStarAmount() < std::min(saved, maxStarAmount)) {
        ShowStar(GetTransform().Position());
    }
    _backlogStarAmount = saved - GetStarAmount();
}

void StarDesk::AddStar(Vec3 starSpawnPosition, int starAmount) {
    if (GetStarAmount() < maxStarAmount) {
        ShowStar(starSpawnPosition);
    } else {
        ++_backlogStarAmount;
    }
    SaveStarAmount();
}

void StarDesk::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<ISnapper>()) {
        return;
    }
    if (!_starList.empty()) {
        SoundManager::Instance()->PlaySound(SoundSlot::kStarDesk);
        FeedbackManager::Instance()->GenerateHaptic(HapticType::SoftImpact);
    }
    arrow->SetActive(false);
    // Swapping the list out first leaves the desk empty, so these stars cannot be scattered again
    // and new ones start a fresh stack.
    for (int order = 0; const auto& star : std::exchange(_starList, {})) {
        star->Scat(order++);
    }
    PlayerLevelManager::Instance()->AddStarPoint(std::exchange(_backlogStarAmount, 0));
    // List and backlog are both empty by now, so the stars just sent off are no longer saved as
    // lying here.
    SaveStarAmount();
}

void StarDesk::ShowStar(Vec3 from) {
    // Checked before the new star is listed: with a trigger amount of 3, the fourth star shows the
    // arrow.
    if (GetStarAmount() >= stackStarTriggerAmount) {
        arrow->SetActive(true);
    }
    const auto star = PoolManager::Instance()->GetItem<Star>(DefaultKeys::StarPoolIndex);
    star->PlaceAt(from, kNoRotation);
    _starList.push_back(star);
    AddElementToStack(star->GetTransform(), 0);
}

void StarDesk::SaveStarAmount() const {
    SaveStore::Current().Save(StarAmountSaveKey, GetStarAmount() + _backlogStarAmount);
}

} // namespace Game::Orchidia
