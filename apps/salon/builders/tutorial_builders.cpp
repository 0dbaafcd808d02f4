/*
 * Builds two guided tours as lists of steps, most of them with a hidden item that holds an arrow
 * and, if wanted, a floor trigger. Steps are added in the order they are played, and a step's
 * index also serves as its state, so the order of the calls must agree with TutorialState. The
 * places come from areas, zones and machines that exist already, so the tutorials have to be built
 * after them.
 */
#include "apps/salon/builders/tutorial_builders.h"

#include "apps/salon/builders/camera_builder.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/earning_builders.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/markings.h"
#include "apps/salon/builders/supply_builders.h"
#include "salon/areas/zone_controller.h"
#include "salon/care/care_machine.h"
#include "salon/reception/reception.h"
#include "salon/tutorials/tutorial_item.h"
#include "salon/zones/work_zone.h"

namespace Game::Orchidia {
namespace {

using enum TutorialState;

// Of an arrow's tip.
constexpr float kOverFloor = 0.9f;
constexpr float kOverDesk = 1.9f;
constexpr float kOverHead = 3.2f;
constexpr float kShowRange = 0.85f;

struct StepPlan {
    // Serves both as the step's text and as the name of its object.
    const char* description;
    /// In the world.
    Vec3 at;
    float arrowHeight = kOverFloor;
    /// The side of the square in which the player makes the arrow go.
    float reach = 1.4f;
    // When empty, the tutorial resumes at this very step.
    std::optional<TutorialState> resumeAt = {};
};

/// Adds the next step, with its item hidden.
TutorialItem& AddStep(Object& tutorial, std::vector<TutorialStep>& steps, const StepPlan& plan) {
    // Plans are in world space but children are placed in local space. With the tutorial at x =
    // 10, a spot at x = 12 becomes 2.
    const Vec3 at = tutorial.GetTransform().InverseTransformPoint(plan.at);
    const auto item = tutorial.Add<TutorialItem>(plan.description, {.at = at, .active = false});
    // Read before the step is pushed, so the first step gets 0, the second 1, and so on.
    item->stateType = static_cast<TutorialState>(steps.size());
    item->arrow = AddPointer(item->GetObject(), kUp * plan.arrowHeight);
    // Beside the item, so that a show goes on when the step ends under it.
    item->cam = AddView(tutorial, "View", at, kShowRange);
    // A reach of 0 means no trigger at all, for steps where standing on a spot proves nothing.
    if (plan.reach > 0) {
        AddFloorTrigger(item->GetObject(), Vec2{plan.reach});
    }
    // The state is used as an index into the steps, which holds only while the steps are added in
    // the order of the enum.
    const int repeatIndex = plan.resumeAt ? static_cast<int>(*plan.resumeAt) : TutorialStep::kResumeHere;
    steps.push_back({plan.description, repeatIndex, item});
    // The item and not the list's entry, so the reference stays good when the list grows.
    return *item;
}

// The area must have its zones by now, because both the controller and its payment zone are
// followed here.
Vec3 PaymentSpotOf(const ImprovableArea& area) {
    return area.zoneController->paymentZone->GetTransform().Position();
}

} // namespace

Ref<TutorialManager> AddTutorial(Object& parent, const TutorialPlan& plan) {
    const auto tutorial = parent.Add<TutorialManager>("Tutorial");
    tutorial->firstCareMachine = plan.firstMachine;
    tutorial->secondaryCareMachine = plan.secondMachine;
    tutorial->onTutorialCompleted = SalonChannels::TutorialCompleted();
    const auto add = [&](const StepPlan& step) -> TutorialItem& {
        return AddStep(tutorial->GetObject(), tutorial->tutorialSteps, step);
    };

    // The pile belongs to the first step's item, and so is gone for good once that step is over.
    TutorialItem& money = add({"Take the money", parent.GetTransform().TransformPoint(plan.moneySpot)});
    // Keeps the pile from being offered again with the step.
    money.dontReopen = true;
    AddMoneyPile(money.GetObject(), kZero, plan.startingMoney);

    add({"Buy the reception", PaymentSpotOf(*plan.reception)});
    add({"Buy the first machine", PaymentSpotOf(*plan.firstMachine)});
    Object& deskZone = plan.reception->workZone->GetObject();
    add({"Register the customer", deskZone.GetTransform().Position()}).extraObjects = deskZone;

    // Customers are not saved, so these two go back to registering one.
    add({.description = "Follow the customer",
         .at = deskZone.GetTransform().Position(),
         .arrowHeight = kOverHead,
         .reach = 0,
         .resumeAt = RegisterCustomer});
    add({.description = "Care for the customer",
         .at = plan.firstMachine->workZone->GetTransform().Position(),
         .resumeAt = RegisterCustomer});

    // The star's desk is tall and wide, so the arrow hangs higher and the square is larger than by
    // default.
    add({"Take the star", plan.starDesk->GetTransform().Position(), kOverDesk, 2.9f}).dontReopen = true;
    return tutorial;
}

Ref<SolariumTutorialControl> AddSolariumTutorial(Object& parent, const Truck& truck,
                                                 const std::vector<Ref<CareMachine>>& solariums) {
    const auto tutorial = parent.Add<SolariumTutorialControl>("SolariumTutorial");
    Object& root = tutorial->GetObject();
    auto& steps = tutorial->tutorialSteps;
    // This step has no item, since there is nowhere to go. It still takes index 0, so the next one
    // gets 1.
    steps.push_back({.tutorialDescription = "Wait for the truck"});
    AddStep(root, steps, {"Take oil", truck.truckResourceItemPoint->Position()});
    // The arrow hangs over the first solarium only. An empty list makes at(0) throw.
    Object& release =
        AddStep(root, steps, {"Put the oil in", solariums.at(0)->workPoint->Position(), kOverHead}).GetObject();
    for (const auto& solarium : solariums) {
        // Oil in any of the solariums hides the arrow, not just in the first. The capture refers
        // to the item's object and not to a local variable, so it may outlive this function.
        solarium->machineStorage->onAddedResourceItem.Connect(release, [&release] { release.SetActive(false); });
    }
    return tutorial;
}

} // namespace Game::Orchidia
