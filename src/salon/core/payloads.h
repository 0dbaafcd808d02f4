#pragma once

#include "salon/core/work_area.h"

// What the salon's object channels carry.

namespace Game::Orchidia {

/// A machine has finished a care, or has been vacated.
struct CareCompletion {
    Ref<IWorkArea> workArea;
    CareType careType{};
};

/// A machine waits for a worker, is being worked, or is done.
struct CareStatusReport {
    CareStatus status{};
    Ref<IWorkArea> workArea;
};

/// A stat has been bought for the player or for all workers.
struct StatUpgrade {
    CharacterType characterType{};
    CharacterUpgradeType upgradeType{};
};

} // namespace Game::Orchidia
