#pragma once

#include <string>
#include <vector>

#include "framework/singleton/singleton.h"
#include "salon/core/work_area.h"

namespace Game::Orchidia {

class Stage;

/// Finds machines, and the player, among the salon's stages.
class StageManager final : public Singleton<StageManager> {
public:
    std::vector<Ref<Stage>> stages;
    /// For each stage, the lowest (x) and the highest (y) world x of the player's camera.
    std::vector<Vec2> stageRanges;

    /// A machine of that care which is bought and free, or none.
    Ref<IWorkArea> IsThereEmptyCare(CareType careType) const;
    /// The label of the stage that the player is in, for analytics: "stage_1" and so on.
    std::string WhichStagePlayer() const;
    int GetUnlockedStageAmount() const;
};

} // namespace Game::Orchidia
