#pragma once

#include <vector>

#include "apps/salon/builders/area_builder.h"
#include "salon/cashier/cashier_area.h"
#include "salon/reception/reception.h"

namespace Game::Orchidia {

struct ReceptionTuning {
    float registerDuration = 1.5f;
    /// Seconds from the end of a care until the next registration is tried.
    float countDown = 0.3f;
    /// Those beyond the queue's points stand on one another.
    int maxQueueElementAmount = 4;
    int initialAvailableChairAmount = 3;

    static void Describe(auto& type) {
        type.Field("registerDuration", &ReceptionTuning::registerDuration);
        type.Field("countDown", &ReceptionTuning::countDown);
        type.Field("maxQueueElementAmount", &ReceptionTuning::maxQueueElementAmount);
        type.Field("initialAvailableChairAmount", &ReceptionTuning::initialAvailableChairAmount);
    }
    /// The room for them in the lobby is checked with the floor plan.
    void Validate(const JsonReader& json) const {
        json.Require(registerDuration >= 0, "registerDuration", "seconds, 0 or more");
        json.Require(countDown >= 0, "countDown", "seconds, 0 or more");
        json.Require(maxQueueElementAmount > 0, "maxQueueElementAmount", "room for at least one customer");
        json.Require(initialAvailableChairAmount >= 0, "initialAvailableChairAmount", "0 chairs or more");
    }
};

/// In the parent's space.
struct ReceptionPlaces {
    /// It is worked from behind, and the queue runs from its front toward -z.
    Vec3 desk = kZero;
    int queuePoints = 4;
    float queueSpacing = 1.15f;
    /// Facing -z, in the order they come into use: the initial amount and three more.
    std::vector<Vec3> chairs;
};

/// Adds the desk, the queue and the waiting room. The item's `upgradeValue` holds the seconds between new customers,
/// before and after the upgrade. The plan's pictures are filled in here.
Ref<Reception> AddReception(Object& parent, const ReceptionPlaces& places, AreaPlan plan,
                            const ReceptionTuning& tuning);

/// Adds the cashier's desk, 1.4 wide and 0.7 deep. Once it is bought the cashier appears behind it, and walks over to
/// the reception.
Ref<CashierArea> AddCashierArea(Object& parent, Vec3 at, AreaPlan plan);

} // namespace Game::Orchidia
