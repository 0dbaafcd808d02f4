#pragma once

#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

/// The workers' corner, which can be bought. The workers themselves are hired in the upgrade popup.
class WorkerArea final : public ImprovableArea {
public:
    /// A hook for the area's purchase.
    void ClaimWorker() {}
};

} // namespace Game::Orchidia
