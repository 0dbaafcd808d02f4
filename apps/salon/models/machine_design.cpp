/*
 * Finds the design for a care and assembles the still parts of its machine in the colours of a
 * finish.
 */
#include "apps/salon/models/machine_design.h"

#include <stdexcept>

namespace Game::Orchidia {

MachineDesign DesignOf(CareType care) {
    switch (care) {
        case CareType::HairCut: return HairCutDesign();
        case CareType::HairWash: return HairWashDesign();
        case CareType::HairDye: return HairDyeDesign();
        case CareType::Manicure: return ManicureDesign();
        case CareType::Pedicure: return PedicureDesign();
        case CareType::Perm: return PermDesign();
        case CareType::Spa: return SpaDesign();
        case CareType::Solarium: return SolariumDesign();
    }
    throw std::out_of_range("No machine for this care type");
}

Model MachineBody(CareType care, Finish finish) {
    const MachineDesign design = DesignOf(care);
    const Livery livery(finish, design.plainColor);
    // The plain finish has no posts, so there the pair adds nothing.
    return {design.body(livery), OrnamentPost(livery).At(0.95f, 0, 0.88f).Pair()};
}

Track<Vec3> Revolve(Vec3 axis) {
    // A quarter of the cycle gives 90 degrees. The end, 360, looks like the start, so the cycle
    // repeats without a jump.
    return [axis](float phase) { return axis * (360 * phase); };
}

} // namespace Game::Orchidia
