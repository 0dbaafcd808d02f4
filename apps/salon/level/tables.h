#pragma once

#include "apps/salon/builders/camera_builder.h"
#include "apps/salon/builders/customer_builder.h"
#include "apps/salon/builders/earning_builders.h"
#include "apps/salon/builders/player_builder.h"
#include "apps/salon/builders/reception_builder.h"
#include "apps/salon/builders/worker_builder.h"
#include "apps/salon/level/area_table.h"
#include "apps/salon/ui/character_upgrade_view.h"
#include "salon/care/expectation_amount_calculator.h"
#include "salon/economy/player_level_item.h"

namespace Game::Orchidia {

/// The player, the staff and the customers.
struct PeopleTable {
    PlayerTuning player;
    /// The free first worker's `spawnDelay` counts from the end of the tutorial.
    WorkerTuning workers;
    StaffOffers offers;
    CustomerTuning customers;
    ReceptionTuning reception;
    ExpectationAmountCalculator wishes;

    static void Describe(auto& type) {
        type.Field("player", &PeopleTable::player);
        type.Field("workers", &PeopleTable::workers);
        type.Field("offers", &PeopleTable::offers);
        type.Field("customers", &PeopleTable::customers);
        type.Field("reception", &PeopleTable::reception);
        type.Field("wishes", &PeopleTable::wishes);
    }
    /// They must all find room in the floor plan.
    void Validate(const JsonReader& json) const;
};

/// The start, the levels, and how new things are shown.
struct ProgressTable {
    int startingMoney = 0;
    PlayerLevelItem levels;
    StarDeskLimits starDesk;
    CameraTiming camera;

    static void Describe(auto& type) {
        type.Field("startingMoney", &ProgressTable::startingMoney);
        type.Field("levels", &ProgressTable::levels);
        type.Field("starDesk", &ProgressTable::starDesk);
        type.Field("camera", &ProgressTable::camera);
    }
    /// The starting money must get the player through the tutorial.
    void Validate(const JsonReader& json) const;
};

/// The numbers that a designer tunes: "Areas.json", "People.json" and "Progress.json".
struct Tables {
    const AreaTable& areas;
    const PeopleTable& people;
    const ProgressTable& progress;

    /// Reads them once for each app. Throws `AssetError` for a bad one.
    static Tables Current();
};

} // namespace Game::Orchidia
