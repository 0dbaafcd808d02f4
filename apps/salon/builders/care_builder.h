#pragma once

#include "apps/salon/builders/area_builder.h"
#include "salon/care/care_machine.h"
#include "salon/care/stage.h"

namespace Game::Orchidia {

struct CareTuning {
    /// Seconds, before the work speed of whoever gives it is taken off.
    float careDuration = 4;
    /// Seconds that a customer has for hopping into the seat, before the work zone shows.
    float workZoneDisplayDelay = 0.4f;

    static void Describe(auto& type) {
        type.Field("careDuration", &CareTuning::careDuration);
        type.Field("workZoneDisplayDelay", &CareTuning::workZoneDisplayDelay);
    }
    void Validate(const JsonReader& json) const {
        json.Require(careDuration > 0, "careDuration", "a duration above 0");
        json.Require(workZoneDisplayDelay >= 0, "workZoneDisplayDelay", "seconds, 0 or more");
    }
};

struct BuiltStage {
    Ref<Stage> stage;
    /// Shown once the stage is open. Until then, `UnboughtContentOf(*stage)` is.
    Ref<Object> open;
};

/// Adds a stage without machines. It must be open before any of them is bought.
BuiltStage AddStage(Object& parent, Vec3 at, AreaPlan plan);

/// Adds a machine of the stage, at a point in the space of `parent`, with its model, sounds and wiring. The solarium is
/// a self-care machine. The plan's icon and pictures, and its item's clips, are filled in here.
Ref<CareMachine> AddCareMachine(Stage& stage, Object& parent, Vec3 at, CareType care, AreaPlan plan,
                                const CareTuning& tuning);

} // namespace Game::Orchidia
