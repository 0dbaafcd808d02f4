/*
 * Assembles the guided start of the game. AddPointers makes the tour cameras and the two arrows,
 * Step describes a single stop, and AddOnboarding lists the stops in order and hands the
 * subscription the bed, the press and the player's hands. Two connections work beside the list:
 * one puts the press up for sale, the other puts the arrows away.
 */
#include "apps/idle/builders/onboarding_builder.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "arcade_idle/buildings/building.h"
#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/onboarding/onboarding_arrow.h"
#include "arcade_idle/onboarding/onboarding_cam.h"
#include "arcade_idle/onboarding/onboarding_cam_controller.h"
#include "arcade_idle/onboarding/onboarding_items.h"
#include "arcade_idle/onboarding/onboarding_subscription.h"
#include "arcade_idle/onboarding/show_group.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/managers/persist_manager.h"
#include "game_shell/components/transform_follower.h"

namespace Game::Farm {

namespace {

constexpr float kStopSeconds = 0.4f;

Ref<OnboardingItems> AddPointers(Object& root) {
    const auto items = root.AddComponent<OnboardingItems>();
    items->camController = root.Add<OnboardingCamController>("Tour");
    // Taken by reference, because the loop fills the places that the controller already has and
    // adds none.
    for (auto& camera : items->camController->cameras) {
        camera = items->camController->GetObject().Add<OnboardingCam>("Camera");
    }

    const auto guide = items->playerArrow = root.Add<OnboardingPlayerArrow>("PlayerArrow");
    // The model sits 1.2 away from its parent's origin, so when the parent turns, the arrow swings
    // round it on that radius.
    guide->renderer = AddModel(guide->GetObject(), "Model", MeshOf(GroundArrow, Palette::kOrange),
                               {.at = -kForward * 1.2f, .turn = {0, 180, 0}});
    guide->offsetY = 0.08f;
    guide->hideRendererWhenClosed = true;

    const auto pointer = items->showArrow = root.Add<OnboardingShowArrow>("ShowArrow");
    pointer->renderer = AddModel(pointer->GetObject(), "Model", MeshOf(PointerArrow, Palette::kOrange),
                                 {.at = kUp * 0.4f, .turn = {25, 0, 0}});
    pointer->animator = pointer->GetObject().AddComponent<Animator>(
        AnimatorController(Clip(0.8f).Looping().Move("Model", Swing(kZero, kUp * 0.4f))));
    return items;
}

/// Both arrows point at the goal, which the camera visits unless it is in view anyway.
IdleShowGroup Step(const char* id, Ref<Transform> goal, bool isVisited) {
    IdleShowGroup step;
    step.id = id;
    step.showDuration = kStopSeconds;
    step.playerArrow = step.showArrow = goal;
    // Without a visit showData stays empty, so code that reads its first entry needs a step made
    // with true.
    if (isVisited) {
        step.showData = {{.target = goal}};
    }
    return step;
}

} // namespace

Ref<Onboarding> AddOnboarding(Object& level, Ref<Transform> money, Ref<Producer> bed, Ref<TileMachine> press,
                              Ref<IdleStack> hands, Ref<MarketStall> stall) {
    using namespace OnboardingSteps;
    const auto onboarding = level.Add<Onboarding>("Onboarding");
    onboarding->items = AddPointers(onboarding->GetObject());
    OnboardingSubscription& sub = onboarding->sub;
    sub.playerStacker = hands;
    sub.producer = bed;
    sub.tileMachine = press;
    // The press's local position is used as a place in the level, which matches as long as the
    // press is a direct child of the level.
    sub.follower = level.Add<TransformFollower>("ItemFollower", {.at = press->GetTransform().LocalPosition()});

    // Sold any earlier, the press could take the money that the bed needs.
    const IdleShowGroup buyPress = Step(kProducerItemTake, press->dropZone->GetTransform(), true);
    // The front entry exists because the step was made with true. The press becomes available once
    // the camera has shown it.
    buyPress.showData.front().onTargetShowed->Connect(press, &Building::MakeAvailable);

    IdleShowGroup fetchOil = Step(kTileMachineItemTake, press->outputStorage->trigger->GetTransform(), false);
    // Here the camera and the arrows part ways: the arrows point at the press's output, while the
    // camera targets the follower. That is why Step was told false and the entry is written by
    // hand.
    fetchOil.showData = {{.target = sub.follower->GetTransform()}};

    const Ref<Transform> counter = stall->counter->trigger->GetTransform();
    // Goods that arrive before the onboarding is done change nothing. Afterwards every added item
    // calls Finish on both arrows again, since the connection stays, so Finish has to bear being
    // repeated.
    stall->counter->onAddItem.Connect(onboarding, [items = onboarding->items](Ref<ResourceItem>) {
        if (PersistManager::Instance()->IsOnboardingDone()) {
            items->playerArrow->Finish();
            items->showArrow->Finish();
        }
    });

    // The order matters: the press's plot comes after both steps of the bed, because showing it
    // starts the sale. The camera moves in four of the seven steps: the bed's plot, the press's
    // plot, the oil and the counter.
    sub.mainOnboardings = {
        Step(kMoneyShowAndProducer1, money, false),
        Step(kProducer1, bed->dropZone->GetTransform(), true),
        Step(kProducerShow, bed->outputStorage->trigger->GetTransform(), false),
        buyPress,
        Step(kTileMachineUnlocked, press->inputStorage->trigger->GetTransform(), false),
        fetchOil,
        Step(kTakeItemFromTileOutput, counter, true),
    };
    return onboarding;
}

} // namespace Game::Farm
