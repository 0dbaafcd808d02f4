/*
 * Looks cares up in two separate lists, the areas a stage holds and the care types it claims, so a
 * claimed care can still turn out to have no area.
 */
#include "salon/care/stage.h"

#include <algorithm>

#include "salon/care/care_area.h"

namespace Game::Orchidia {

Ref<CareArea> Stage::GetTargetCareArea(CareType careType) const {
    const auto found = std::ranges::find(careAreas, careType, &CareArea::careType);
    if (found == careAreas.end()) {
        Log::Error("Care area not found!!");
        return {};
    }
    return *found;
}

bool Stage::InStage(CareType careType) const {
    return std::ranges::find(careTypesInStage, careType) != careTypesInStage.end();
}

} // namespace Game::Orchidia
