#include "apps/salon/models/care_machine_model.h"

#include <stdexcept>

#include "apps/common/models/add_model.h"
#include "apps/salon/models/care_effects.h"
#include "apps/salon/models/machine_design.h"

namespace Game::Orchidia {
namespace {

constexpr float kFadeSeconds = 0.4f;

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

Model FurnishedBody(CareType care, Finish finish) {
    const MachineDesign design = DesignOf(care);
    const Livery livery(finish, design.plainColor);
    return {design.body(livery), Rug(livery), OrnamentPost(livery).At(0.92f, 0, 0.88f).Pair()};
}

Clip MotionClip(const MachineDesign::Motion& motion, float seconds) {
    Clip clip(seconds);
    for (const Finish finish : kFinishes) {
        const std::string path = std::string(EnumName(finish)) + "/Model/Moving";
        clip.Move(path, motion.move).Turn(path, motion.turn).Grow(path, motion.size);
    }
    return clip;
}

AnimatorController MachineController(const MachineDesign& design) {
    AnimatorController controller;
    controller.State("Resting", MotionClip(design.resting, kFadeSeconds));
    controller.State("Working", MotionClip(design.working, design.cycleSeconds).Looping());
    controller.FromAny().To("Resting").On("Idle").Fade(kFadeSeconds);
    controller.FromAny().To("Resting").On("Waiting").Fade(kFadeSeconds);
    controller.FromAny().To("Working").On("Care").Fade(kFadeSeconds);
    return controller;
}

} // namespace

CareMachineModel AddCareMachineModel(Object& parent, CareType care) {
    const MachineDesign design = DesignOf(care);
    const CareLayout layout = LayoutOf(care);
    Object& machine = parent.AddChild("Machine");
    const Looks looks = AddLooks(machine, [&](Object& look, Finish finish) {
        Object& body = AddModel(look, "Model", MeshOf(FurnishedBody, care, finish))->GetObject();
        const MeshPtr movingMesh = MeshOf(design.movingPart, Livery(finish, design.plainColor));
        Object& moving = AddModel(body, "Moving", movingMesh, {.at = design.pivot})->GetObject();
        if (design.lamps) {
            AddModel(moving, "Lamps", MeshOf(design.lamps))->material = Material::Create({.lit = false});
        }
    });
    return {
        .looks = looks,
        .animator = machine.AddComponent<Animator>(MachineController(design)),
        .particle = AddCareEffect(machine, care),
        .seat = AddAnchor(parent, "Seat", layout.entry, 180),
        .workPoint = AddAnchor(parent, "WorkPoint", layout.workPoint, layout.workYaw),
        .obstacles = layout.obstacles,
    };
}

} // namespace Game::Orchidia
