#pragma once

#include <vector>

#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

class CareArea;

/// One section of the salon, with the cares that are given in it.
class Stage final : public ImprovableArea {
public:
    std::vector<Ref<CareArea>> careAreas;
    std::vector<CareType> careTypesInStage;

    /// Empty, with an error in the log, when it has none of that type.
    Ref<CareArea> GetTargetCareArea(CareType careType) const;
    bool InStage(CareType careType) const;
};

} // namespace Game::Orchidia
