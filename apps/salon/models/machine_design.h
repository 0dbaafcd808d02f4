#pragma once

#include "apps/salon/models/finish.h"
#include "engine/animation/track.h"
#include "salon/care/care_type.h"

namespace Game::Orchidia {

/// What sets one kind of care machine apart: a body, and one part that moves.
struct MachineDesign {
    /// One cycle of the moving part.
    struct Motion {
        Track<Vec3> move = kZero;
        Track<Vec3> turn = kZero;
        Track<float> size = 1.0f;
    };

    Color plainColor;
    /// The thing on the machine that tells its purpose, for icons.
    Model (*emblem)();
    Model (*body)(const Livery&);
    /// Has its origin on `pivot`.
    Model (*movingPart)(const Livery&);
    /// Lamps on the moving part, if it has any.
    Model (*lamps)() = nullptr;
    Vec3 pivot;
    Motion resting;
    Motion working;
    float cycleSeconds = 1;
};

MachineDesign DesignOf(CareType care);
/// All of a machine but its moving part and its rug.
Model MachineBody(CareType care, Finish finish);

MachineDesign HairCutDesign();
MachineDesign HairWashDesign();
MachineDesign HairDyeDesign();
MachineDesign ManicureDesign();
MachineDesign PedicureDesign();
MachineDesign PermDesign();
MachineDesign SpaDesign();
MachineDesign SolariumDesign();

/// One full turn about `axis` in a cycle.
Track<Vec3> Revolve(Vec3 axis);

} // namespace Game::Orchidia
