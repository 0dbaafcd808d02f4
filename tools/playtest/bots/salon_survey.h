#pragma once

#include <optional>
#include <string>
#include <vector>

#include "salon/care/care_machine.h"
#include "salon/core/map_management.h"
#include "salon/tutorials/solarium_tutorial_control.h"

namespace Playtest::Salon {

using namespace Game::Orchidia;

/// Something that is for sale now.
struct Offer {
    /// What is left to pay.
    int price = 0;
    /// Where it is paid. Empty for what the character popup sells.
    Ref<Object> zone;
    /// In that popup.
    std::string tab = {};
    std::string button = {};
};

struct Tally {
    int bought = 0;
    int total = 0;

    bool IsComplete() const { return bought == total; }
};

struct Purchases {
    Tally areas;
    /// Those of areas, and the levels of stats.
    Tally upgrades;
    Tally workers;

    int Bought() const { return areas.bought + upgrades.bought + workers.bought; }
    bool AreComplete() const { return areas.IsComplete() && upgrades.IsComplete() && workers.IsComplete(); }
};

/// What the bot and the observer read from the salon that is being played.
class Survey {
public:
    /// Finds the salon anew when there is none or it has been restarted, and says whether one is there.
    bool Refresh();

    std::vector<Offer> Offers() const;
    Purchases CountPurchases() const;
    static int Money();

    Ref<MapManagement> map;
    Ref<SolariumTutorialControl> solariumTutorial;
    /// Those with a price.
    std::vector<Ref<ImprovableArea>> areas;
    std::vector<Ref<CareMachine>> machines;
};

} // namespace Playtest::Salon
