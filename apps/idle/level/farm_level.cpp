/*
 * Assembles the playable farm under one root and wires its parts together. The player is built
 * first, since the cameras, trash panel, onboarding and rewards all need a part of it; buildings,
 * market and workers follow. The onboarding then receives what it guides the player through and
 * what it reveals afterwards, and its finish signal leads on to the reward offers. Most positions
 * come from the farm plan, and the items from the catalogue.
 */
#include "apps/idle/level/farm_level.h"

#include "apps/common/models/palette.h"
#include "apps/common/shell/channels.h"
#include "apps/common/shell/level_scene.h"
#include "apps/common/ui/sorting_orders.h"
#include "apps/idle/builders/buildings.h"
#include "apps/idle/builders/market.h"
#include "apps/idle/builders/offers.h"
#include "apps/idle/builders/onboarding_builder.h"
#include "apps/idle/builders/people.h"
#include "apps/idle/level/catalogue.h"
#include "apps/idle/level/farm_plan.h"
#include "apps/idle/level/grounds.h"
#include "apps/idle/play/farm_rewards.h"
#include "apps/idle/ui/popups.h"
#include "arcade_idle/characters/character_spawner.h"
#include "arcade_idle/characters/worker_manager.h"
#include "arcade_idle/offers/reward_offer_manager.h"
#include "arcade_idle/onboarding/onboarding.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_surface.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "framework/pooling/object_pools.h"
#include "game_shell/doors/door_opener.h"
#include "game_shell/levels/level_references.h"

namespace Game::Farm {

using namespace Plan;
using namespace Palette;

namespace {

constexpr float kFieldOfView = 40;
constexpr float kViewDistance = 24;
constexpr float kDoorViewDistance = 17;
constexpr int kResting = -100;

// Places the camera back along its own line of sight, so the followed point stays in the middle of
// the picture. With a pitch of 50 degrees and a distance of 24, the offset is about 18.4 up and
// 15.4 back along z.
Ref<VirtualCamera> MakeView(Object& object, float distance) {
    const auto view = object.AddComponent<VirtualCamera>();
    const Quat rotation = Euler(kCameraPitch, 0, 0);
    view->fieldOfView = kFieldOfView;
    view->followOffset = rotation * kForward * -distance;
    view->followSmoothTime = 0.18f;
    // Starting at the offset from the player's start leaves the smoothed follow no distance to
    // catch up when the level opens.
    object.GetTransform().SetPositionAndRotation(kPlayerStart + view->followOffset, rotation);
    return view;
}

Ref<LevelReferences> AddCameras(Object& level, Ref<Transform> player) {
    const auto references = level.AddComponent<LevelReferences>();
    references->playerTransform = player;
    references->mainCamera = level.Add<Camera>("Camera");
    references->mainCamera->nearPlane = 2;
    references->cameraBrain = references->mainCamera->GetObject().AddComponent<CameraBrain>();
    references->cameraBrain->defaultBlend.seconds = 0.7f;
    references->followerCamInGame = MakeView(level.AddChild("PlayerView"), kViewDistance);
    references->followerCamInGame->follow = player;
    // Each tour view has the framing of the player's view, but gets no follow target here.
    references->followerCamTemplate = {"TourView", [](Object& root) { return MakeView(root, kViewDistance); }};
    return references;
}

/// Shows the house above the popup, which takes the middle of the screen.
Ref<VirtualCamera> AddDoorView(Object& level, Vec3 house) {
    const auto view = MakeView(level.AddChild("DoorView"), kDoorViewDistance);
    // Replaces the position from MakeView. The view aims 5.5 in front of the house, which lifts
    // the house above the middle of the screen. For the cottage at z = 8 it aims at z = 2.5, and
    // the camera, 10.9 further back, stands at about z = -8.4.
    view->GetTransform().SetPosition(house - kForward * 5.5f + view->followOffset);
    view->SetPriority(kResting);
    return view;
}

void AddWorkers(Object& level) {
    level.Add<CharacterSpawner>("Spawner");
    const auto workers = level.Add<WorkerManager>("Workers", {.at = kWorkersDoor});
    // The manager's own transform is the spawn point, so moving the "Workers" object moves the
    // place where workers appear.
    workers->spawnPoint = workers->GetTransform();
    Bind(News::CharacterBuy(), workers, &WorkerManager::OnCharacterBuy);
}

} // namespace

void BuildFarmLevel(Object& root) {
    const Catalogue& items = Catalogue::Current();
    Object& level = AddLevel(root)->GetObject();
    // One below kGameUiOrder, so the level's own panels and popups are sorted under whatever uses
    // that order.
    Object& canvas = AddOverlayCanvas(level, "LevelUi", kGameUiOrder - 1)->GetObject();
    level.AddComponent<NavSurface>();
    // The pools hold pieces of this level, so they are not kept beyond it.
    level.Add<ObjectPools>("Pools")->dontDestroy = false;
    BuildGrounds(level.AddChild("Grounds"));

    const FarmPlayer player = AddPlayer(level, kPlayerStart);
    // Both houses get this same brain along with a door view of their own.
    const auto brain = AddCameras(level, player.brain->GetTransform())->cameraBrain;
    AddTrashPanel(canvas, player.hands);

    BuildingSite site(level, canvas);
    const auto firstBed = site.AddBed(items.firstBed, kFirstBed);
    const auto secondBed = site.AddBed(items.secondBed, kSecondBed);
    const auto press = site.AddPress(kPress);
    const auto kettle = site.AddKettle(kKettle);
    const auto fountain = site.AddFountain(kFountain);
    const auto cottage = site.AddHouse(items.cottage, kCottage, kCream, kRose, DoorOpener::UIType::HireUI,
                                       AddHirePopup(canvas), AddDoorView(level, kCottage), brain);
    const auto barn = site.AddHouse(items.barn, kBarn, kButter, kTeal, DoorOpener::UIType::UpgradeUI,
                                    AddUpgradesPopup(canvas), AddDoorView(level, kBarn), brain);
    // The order in which the farm opens up is set here and in the onboarding below. The first bed
    // is available from the start, the cottage leads to the second bed and the barn, and the
    // second bed leads to the kettle. The cottage and the fountain follow no building, so the
    // onboarding lists them as availableBuildings.
    firstBed->isAvailable = true;
    cottage->nextBuildings = {secondBed, barn};
    secondBed->nextBuildings = {kettle};

    const auto stall = AddMarket(level);
    AddCompost(level, kCompost);
    AddWorkers(level);

    // The bills lie at the origin of this object, which therefore has to stand at kStartingMoney
    // itself. The onboarding uses it twice: its transform as a place to guide to, and the object
    // as one that belongs to the unfinished onboarding.
    Object& start = level.AddChild("Start", {.at = kStartingMoney});
    AddStartingMoney(start, kZero);
    const auto onboarding = AddOnboarding(level, start.GetTransform(), firstBed, press, player.hands, stall);
    onboarding->sub.availableBuildings = {cottage, fountain};
    onboarding->sub.onboardingNotCompletedObjects = {start};
    // Assigned only after every building has been added to the site. The chest is appended next,
    // since an assignment after it would drop it.
    onboarding->sub.onboardingCompletedObjects = site.UpgradeSpots();
    onboarding->sub.onboardingCompletedObjects.emplace_back(AddChest(level, kChest));
    Bind(Channels::TutorialDone(), onboarding, &Onboarding::FinishMainOnboardingEditor);

    // The rewards are given the player, hoverboard and till before AddOffers receives them.
    // Connecting the offer manager to onboardingFinished ties the offers to the end of the
    // onboarding.
    const auto rewards = level.Add<FarmRewards>("Rewards");
    rewards->player = player.brain;
    rewards->hoverboard = player.hoverboard;
    rewards->till = stall->till;
    onboarding->onboardingFinished.Connect(AddOffers(level, canvas, rewards), &RewardOfferManager::OnOnboardingDone);
}

} // namespace Game::Farm
