#pragma once

#include <vector>

#include "salon/areas/improvable_area.h"

namespace Game::Orchidia {

class CareMachine;

/// The machines of one care type.
class CareArea final : public ImprovableArea {
public:
    CareType careType{};
    std::vector<Ref<CareMachine>> careMachines;

    /// The first that is bought and free, or none.
    Ref<CareMachine> GetEmptyCareMachine() const;
};

} // namespace Game::Orchidia
