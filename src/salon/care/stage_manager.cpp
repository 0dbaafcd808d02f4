/*
 * Searches the stages in list order for a machine of a given care, and answers where the player is
 * and how many stages are unlocked.
 */
#include "salon/care/stage_manager.h"

#include <algorithm>

#include "salon/care/care_area.h"
#include "salon/care/care_machine.h"
#include "salon/care/stage.h"
#include "salon/core/map_management.h"

namespace Game::Orchidia {

Ref<IWorkArea> StageManager::IsThereEmptyCare(CareType careType) const {
    const auto stage = std::ranges::find_if(stages, [&](Ref<Stage> each) { return each->InStage(careType); });
    if (stage == stages.end()) {
        return {};
    }
    // A locked stage is reported but does not end the search.
    if (!(*stage)->IsUnlocked()) {
        Log::Error("Care Type in Locked Stage");
    }
    const Ref<CareArea> area = (*stage)->GetTargetCareArea(careType);
    return area ? area->GetEmptyCareMachine() : nullptr;
}

std::string StageManager::WhichStagePlayer() const {
    const float x = MapManagement::Instance()->playerCam->Position().x;
    const auto range = std::ranges::find_if(stageRanges, [x](Vec2 each) { return each.x <= x && x <= each.y; });
    // The second range gives "stage_2". On a border shared by two ranges the earlier one wins, and
    // a camera outside them all counts as in "stage_1".
    return fmt::format("stage_{}", range == stageRanges.end() ? 1 : range - stageRanges.begin() + 1);
}

int StageManager::GetUnlockedStageAmount() const {
    return static_cast<int>(std::ranges::count_if(stages, &Stage::IsUnlocked));
}

} // namespace Game::Orchidia
