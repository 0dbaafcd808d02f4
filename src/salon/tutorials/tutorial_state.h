#pragma once

#include "engine/core/describe.h"

namespace Game::Orchidia {

/// The steps of the main tutorial. The values are saved.
enum class TutorialState {
    TakeMoney,
    ActivateReception,
    ActivateHairCut,
    RegisterCustomer,
    CustomerFollow,
    CareCustomer,
    TakeStar,
};
DESCRIBE_ENUM(TutorialState, TakeMoney, ActivateReception, ActivateHairCut, RegisterCustomer, CustomerFollow,
              CareCustomer, TakeStar)

/// The steps of the solarium tutorial. The values are saved.
enum class SolariumTutorialState { None, TakeOil, ReleaseOil };
DESCRIBE_ENUM(SolariumTutorialState, None, TakeOil, ReleaseOil)

} // namespace Game::Orchidia
