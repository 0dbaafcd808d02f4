#pragma once

#include <vector>

#include "salon/tutorials/solarium_tutorial_control.h"
#include "salon/tutorials/tutorial_manager.h"

namespace Game::Orchidia {

// The arrows go where the things that they point at stand, so build those first.

class Reception;
class StarDesk;
class Truck;

struct TutorialPlan {
    /// In the parent's space.
    Vec3 moneySpot;
    /// More than 35, and enough for the reception and the first machine. The pile is there only until it is taken.
    int startingMoney = 0;
    Ref<Reception> reception;
    /// These two, and the reception, start out as `Disable`: the tutorial puts them on sale.
    Ref<CareMachine> firstMachine;
    Ref<CareMachine> secondMachine;
    Ref<StarDesk> starDesk;
};

Ref<TutorialManager> AddTutorial(Object& parent, const TutorialPlan& plan);

/// Points at the truck's oil and then at the first of the solariums, until any of them has been given a bottle.
Ref<SolariumTutorialControl> AddSolariumTutorial(Object& parent, const Truck& truck,
                                                 const std::vector<Ref<CareMachine>>& solariums);

} // namespace Game::Orchidia
