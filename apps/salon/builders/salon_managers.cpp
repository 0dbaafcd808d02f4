/*
 * Adds the managers of a level and fills in what they need to start. Care management hears of
 * machines through the salon's channels, so neither side needs a reference to the other.
 */
#include "apps/salon/builders/salon_managers.h"

#include "apps/salon/builders/channels.h"
#include "framework/events/event_listener.h"
#include "salon/care/stage.h"

namespace Game::Orchidia {

Ref<CareManagement> AddCareManagement(Object& parent, ExpectationAmountCalculator wishTable) {
    const auto manager = parent.Add<CareManagement>("CareManagement");
    manager->dontDestroy = false;
    manager->expectationAmountCalculator = std::move(wishTable);
    Bind(SalonChannels::CareUsable(), manager, &CareManagement::UnlockedCareArea);
    Bind(SalonChannels::CareCompleted(), manager, &CareManagement::WorkAreaCompleted);
    return manager;
}

Ref<StageManager> AddStageManager(Object& parent, std::vector<Ref<Stage>> stages, float stageWidth) {
    const auto manager = parent.Add<StageManager>("StageManager");
    manager->dontDestroy = false;
    // The list is moved, so the loop below must read the manager's copy and not the parameter.
    manager->stages = std::move(stages);
    for (const Ref<Stage>& stage : manager->stages) {
        const float middle = stage->GetTransform().Position().x;
        // Ranges share their index with the stages and are worked out once, so the stages must
        // already stand in their final places. A stage at x = 40 with a width of 20 covers 30 to
        // 50.
        manager->stageRanges.emplace_back(middle - stageWidth / 2, middle + stageWidth / 2);
    }
    return manager;
}

Ref<MapManagement> AddMap(Object& parent, Vec3 exit) {
    const auto map = parent.Add<MapManagement>("MapManagement");
    map->dontDestroy = false;
    map->outOfSalon = map->GetObject().AddChild("Exit", {.at = exit}).GetTransform();
    return map;
}

} // namespace Game::Orchidia
