/*
 * Renders the salon's models into sprites, by handing `Portrait` a function that builds the model.
 */
#include "apps/salon/models/pictures.h"

#include "apps/common/models/portrait.h"
#include "apps/salon/models/desks.h"
#include "apps/salon/models/machine_design.h"

namespace Game::Orchidia {
namespace {

constexpr PortraitStyle kIconStyle{.size = 128, .pitch = 12, .yaw = 0, .outline = 3.5f};

} // namespace

Sprite CareIcon(CareType care) {
    return Portrait(DesignOf(care).emblem, kIconStyle);
}

Sprite CashierDeskPicture() {
    return Portrait(CashierDesk, {.size = 128, .outline = kIconStyle.outline});
}

Sprite CareMachinePicture(CareType care, Finish finish) {
    return Portrait([=] {
        const MachineDesign design = DesignOf(care);
        const Livery livery(finish, design.plainColor);
        // Lamps are optional, and a null pointer must not be called, so an empty model stands in.
        const Model moving{design.movingPart(livery), design.lamps ? design.lamps() : Model{}};
        // The moving part is placed at its pivot without the resting or working motion, so the
        // dryer hood, for one, appears lowered.
        return Model{MachineBody(care, finish), moving.At(design.pivot), Rug(livery)};
    });
}

Sprite ReceptionPicture(Finish finish) {
    return Portrait([=] { return ReceptionDesk(finish); }, {.outline = 3});
}

} // namespace Game::Orchidia
