/*
 * Builds stages and the care machines in them. AddCareMachine works in a fixed order: the machine
 * gets its care type, joins the stage's group for that care, is built from its plan, and then gets
 * its model and its work place. Later steps read what earlier ones stored on the machine, so they
 * cannot be swapped freely. The model and the work place go into `bought`, the object that
 * BuildArea returns.
 */
#include "apps/salon/builders/care_builder.h"

#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "apps/salon/builders/supply_builders.h"
#include "apps/salon/builders/zone_builders.h"
#include "apps/salon/models/care_machine_model.h"
#include "apps/salon/models/pictures.h"
#include "apps/salon/sounds/care_sounds.h"
#include "salon/care/care_area.h"
#include "salon/care/care_machine_animation.h"

namespace Game::Orchidia {
namespace {

Sounds::CareSounds SoundsOf(CareType care) {
    switch (care) {
        case CareType::HairCut: return Sounds::HairCut();
        case CareType::HairWash: return Sounds::HairWash();
        case CareType::HairDye: return Sounds::HairDye();
        case CareType::Manicure: return Sounds::Manicure();
        case CareType::Pedicure: return Sounds::Pedicure();
        case CareType::Perm: return Sounds::Perm();
        case CareType::Spa: return Sounds::Spa();
        case CareType::Solarium: return Sounds::Solarium();
    }
    // Reached only by a value without a case above. A new care type needs its case there, or
    // adding its first machine throws.
    throw std::out_of_range("No sounds for this care type");
}

AreaPlan Completed(AreaPlan plan, CareType care) {
    const Sounds::CareSounds sounds = SoundsOf(care);
    plan.item.areaInProcessClip = sounds.loop;
    plan.item.areaCompletedClip = {sounds.completed};
    plan.icon = CareIcons().Of(care);
    // The care type is captured by value, because the plan keeps this function after Completed has
    // returned.
    plan.lookPicture = [care](Finish finish) { return CareMachinePicture(care, finish); };
    return plan;
}

/// The stage's group of machines for that care, which is added with the first of them.
CareArea& CareAreaOf(Stage& stage, CareType care) {
    // Only the first machine of a care type gets past this check. Later ones find the type in the
    // stage and share the group.
    if (!stage.InStage(care)) {
        AreaPlan plan{.hasZones = false};
        // The group's ID is the stage's ID, an underscore and the care's name, which keeps groups
        // of the same care in different stages apart.
        plan.item.ID = fmt::format("{}_{}", stage.areaItem->ID, EnumName(care));
        plan.item.initialAreaState = ImprovableAreaState::Unlocked;

        const auto area = stage.GetObject().Add<CareArea>(plan.item.ID);
        area->careType = care;
        BuildArea(*area, std::move(plan));
        // The two lists are extended together, so that each care type added here has its area.
        stage.careAreas.push_back(area);
        stage.careTypesInStage.push_back(care);
    }
    return *stage.GetTargetCareArea(care);
}

void FitModel(CareMachine& machine, Object& bought) {
    const CareMachineModel model = AddCareMachineModel(bought, machine.careType);
    UseLooks(machine, model.looks);
    for (const Bounds& obstacle : model.obstacles) {
        AddObstacle(bought, obstacle);
    }
    // AddWorkPlace reads this work point, so the model has to be fitted before it runs.
    machine.customerCarePoint = model.seat;
    machine.workPoint = model.workPoint;

    const auto animation = machine.careMachineAnimation = bought.AddComponent<CareMachineAnimation>();
    animation->type = CareAnimateType::Both;
    animation->careMachineAnimator = model.animator;
    animation->particle = model.particle;
}

/// At the work point, the player either gives the care or hands over the oil.
void AddWorkPlace(CareMachine& machine, Object& bought) {
    const Vec3 at = machine.workPoint->LocalPosition();
    // Each machine gets just one of the two here: a storage if it is self-care, a work zone if
    // not. The other member is left as it was.
    if (machine.selfCare) {
        machine.machineStorage = AddMachineStorage(bought, at);
        machine.machineStorage->onAddedResourceItem.Connect(&machine, &CareMachine::ResourceItemRenew);
    } else {
        machine.workZone = AddWorkZone(bought, machine.GetObject(), at, machine.workPoint->LocalEulerAngles().y);
    }
}

} // namespace

BuiltStage AddStage(Object& parent, Vec3 at, AreaPlan plan) {
    const auto stage = parent.Add<Stage>(plan.item.ID, {.at = at});
    // The plan is moved away only here, after its ID has named the stage.
    return {stage, BuildArea(*stage, std::move(plan))};
}

Ref<CareMachine> AddCareMachine(Stage& stage, Object& parent, Vec3 at, CareType care, AreaPlan plan,
                                const CareTuning& tuning) {
    const auto machine = parent.Add<CareMachine>(plan.item.ID, {.at = at});
    machine->careType = care;
    // Has to be set before AddWorkPlace, which chooses between storage and work zone by it.
    machine->selfCare = care == CareType::Solarium;
    machine->careDuration = tuning.careDuration;
    machine->workZoneDisplayDelay = tuning.workZoneDisplayDelay;
    CareAreaOf(stage, care).careMachines.push_back(machine);

    Object& bought = BuildArea(*machine, Completed(std::move(plan), care));
    FitModel(*machine, bought);
    AddWorkPlace(*machine, bought);

    machine->onCareUsable = SalonChannels::CareUsable();
    machine->onCareCompleted = SalonChannels::CareCompleted();
    machine->onCareStatusChange = SalonChannels::CareStatusChange();
    machine->onUnlockArea.Connect(machine, &CareMachine::CareIsUsable);
    machine->onUpgradedArea.Connect(machine, &CareMachine::SetEarningAmount);
    return machine;
}

} // namespace Game::Orchidia
