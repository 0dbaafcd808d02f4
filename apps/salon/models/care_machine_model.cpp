/*
 * Assembles a machine from its design, which gives the meshes and motions, and its layout, which
 * gives the points and obstacles. Each finish gets a body, a rug and a moving part of its own,
 * while one animator on the machine moves them by path. The paths repeat the object names Model
 * and Moving, so names and paths change together.
 */
#include "apps/salon/models/care_machine_model.h"

#include "apps/common/models/add_model.h"
#include "apps/salon/models/care_effects.h"
#include "apps/salon/models/machine_design.h"

namespace Game::Orchidia {
namespace {

constexpr float kFadeSeconds = 0.4f;

// Moves the part in each of kFinishes at once, so a change of look in mid-care finds the new one
// in step.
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
        // The body and the rug stand still but when the machine pops up; its moving part is apart.
        const auto body = AddModel(look, "Model", MeshOf(MachineBody, care, finish));
        body->isStatic = true;
        const Livery livery(finish, design.plainColor);
        const auto rug = AddModel(look, "Rug", MeshOf(Rug, livery));
        rug->castsShadows = false;
        rug->isStatic = true;
        // Hangs under the body, hence the path Model/Moving, and isn't marked static because the
        // animator moves it.
        Object& moving =
            AddModel(body->GetObject(), "Moving", MeshOf(design.movingPart, livery), {.at = design.pivot})->GetObject();
        // Optional. As a child of the moving part the lamps travel with it.
        if (design.lamps) {
            AddModel(moving, "Lamps", MeshOf(design.lamps))->material = Material::Create({.lit = false});
        }
    });
    // The anchors hang on the parent, so a change to the machine's own transform leaves them in
    // place. Yaw 180 turns the customer to -z, with the back to the seat.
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
