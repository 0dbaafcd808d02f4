/*
 * Builds the test salon with the game's builders and gives the tests their ways to act in it.
 * `Open` stores the setup and boots; the boot calls `BuildSalon` through the recipe, which reads
 * the setup and fills `salon`. A restart takes the same path, so `salon` then refers to the new
 * level, while copies a test made earlier refer to the old one. Some helpers play as a user would,
 * with the joystick, and others set positions, purchases and oil directly to save game time.
 */
#include "tests/salon/test_salon.h"

#include "apps/common/shell/level_scene.h"
#include "apps/salon/builders/camera_builder.h"
#include "apps/salon/builders/care_builder.h"
#include "apps/salon/builders/customer_builder.h"
#include "apps/salon/builders/earning_builders.h"
#include "apps/salon/builders/economy_builders.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/player_builder.h"
#include "apps/salon/builders/reception_builder.h"
#include "apps/salon/builders/salon_managers.h"
#include "apps/salon/builders/supply_builders.h"
#include "apps/salon/builders/tutorial_builders.h"
#include "apps/salon/builders/worker_builder.h"
#include "apps/salon/ui/salon_hud_view.h"
#include "engine/navigation/nav_surface.h"
#include "engine/storage/save_store.h"
#include "framework/settings/game_settings.h"
#include "salon/reception/waiting_room.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

// Has to stay clear of the work zones, because `StepAway` puts the player here to end its work.
constexpr Vec3 kPlayerStart{0, 0, -6};

// Two levels, the second worth 1 more at twice the price: `RisingFrom(4)` gives 4 for 20 and 5 for
// 40.
UpgradeValue RisingFrom(float value) {
    return {{{.value = value, .cost = kTestPrice}, {.value = value + 1, .cost = 2 * kTestPrice}}};
}

// Work speed starts from 0 for players and workers alike, so the first level adds nothing to it.
CharacterItem Stats(std::string id, CharacterType type, MovementType movement, float speed, int capacity) {
    using enum CharacterUpgradeType;
    return {std::move(id),
            type,
            movement,
            {{MovementSpeed, RisingFrom(speed)},
             {Capacity, RisingFrom(static_cast<float>(capacity))},
             {WorkSpeed, RisingFrom(0)}}};
}

// An area that is not bought starts as `Disable`, which is the state `Buy` takes it from. The
// stage name also appears in reported events, such as `stage_1:cashier:hire:dollar:buy`.
AreaPlan Area(std::string id, bool bought) {
    AreaPlan plan;
    plan.item.ID = std::move(id);
    plan.item.stageType = "stage_1";
    plan.item.initialAreaState = bought ? ImprovableAreaState::Unlocked : ImprovableAreaState::Disable;
    plan.item.purchaseCost = kTestPrice;
    plan.item.initialEarningMoneyAmount = kTestBillsPerCare;
    plan.item.upgradeContents = {
        {kTestPrice, {{.extraCurrencyAmount = 3}, {.extraCurrencyAmount = 4}, {.extraCurrencyAmount = 5}}}};
    return plan;
}

// A negative spacing lays the row out against `kRight`, as for the chairs. A count of 0 gives no
// points.
std::vector<Vec3> Row(Vec3 first, float spacing, int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(first + kRight * (spacing * static_cast<float>(i)));
    }
    return points;
}

std::vector<Ref<CareMachine>> AddMachines(Object& level, const SalonSetup& setup) {
    const Ref<Stage> stage = AddStage(level, kZero, {.item = Area("stage", true).item, .hasZones = false}).stage;
    AddStageManager(level, {stage}, 100);

    std::vector<Ref<CareMachine>> machines;
    for (const Vec3 at : Row({-9, 0, 4}, 4, static_cast<int>(setup.machines.size()))) {
        // The number of machines added so far is also the index of the next one, so it must be
        // read before the `push_back`.
        const CareType care = setup.machines[machines.size()];
        // `unbought` goes by care, so it holds back all machines of that care. The tutorial also
        // holds back the first two in the row, since buying them is part of it.
        const bool bought = std::ranges::count(setup.unbought, care) == 0 && !(setup.tutorial && machines.size() < 2);
        AreaPlan plan = Area(fmt::format("machine_{}", machines.size()), bought);
        // Runs after the defaults are set and before the machine is built, so a test's changes
        // win.
        setup.adjustMachine(plan);
        machines.push_back(AddCareMachine(*stage, level, at, care, plan, {.workZoneDisplayDelay = 0.1f}));
    }
    return machines;
}

Ref<Reception> AddDesk(Object& level, const SalonSetup& setup) {
    AreaPlan plan = Area("reception", !setup.tutorial);
    // The spawn period is the value that the reception's upgrade improves. It halves at the second
    // level, for example from 3 s to 1.5 s.
    plan.item.upgradeValue = {{{.value = setup.spawnPeriod}, {.value = setup.spawnPeriod / 2}}};
    // There are places for the extra chairs too, but only `kTestChairs` of them are available at
    // first.
    const ReceptionPlaces places{.desk = {-6, 0, -2},
                                 .queuePoints = kTestQueuePoints,
                                 .chairs = Row({-9, 0, -2}, -1.2f, kTestChairs + WaitingRoom::kMaxExtraChairs)};
    return AddReception(
        level, places, plan,
        {.registerDuration = 2, .maxQueueElementAmount = kTestQueueLimit, .initialAvailableChairAmount = kTestChairs});
}

Ref<Truck> AddTruck(Object& level, const SalonSetup& setup) {
    // Without deliveries the truck is still there, but its time is 1e6 s, far beyond the length of
    // a test.
    const TruckItem item{Area("truck", true).item, RisingFrom(6), RisingFrom(setup.deliveries ? 8 : setup.kNever)};
    return AddTruckArea(level, {.rack = {12, 0, -2}, .stop = {24, 0, -2}}, item)->truck;
}

void AddWorkers(Object& level, const SalonSetup& setup) {
    // Manager and spawner get the same tuning, so they agree on the number of workers and on the
    // delay of the free one.
    const WorkerTuning tuning{
        .item = Stats("worker", CharacterType::Worker, MovementType::Navmesh, 4, setup.workerCapacity),
        .initialWorkerCount = setup.workers,
        .spawnDelay = setup.firstWorkerDelay,
    };
    AddWorkerManager(level, {Row({5, 0, -9}, 1.2f, 5), {0, 0, -12}}, tuning);
    AddWorkerSpawner(level, tuning);
}

Ref<TutorialManager> AddCompletedTutorial(Object& level) {
    // Saved before the manager is added, so that it finds the tutorial completed from the start.
    SaveStore::Current().Save(TutorialManager::TutorialCompletedKey, true);
    const auto tutorial = level.Add<TutorialManager>("Tutorial");
    tutorial->ReceptionWorkZoneActivated(); // From the second time on, the reception shows its zone.
    return tutorial;
}

/// Keeps the timer from spawning even its first customer.
class ClosedDoor final : public Component {
public:
    // Puts this after the customer manager's start. A call scheduled after the cancelling would
    // still bring a customer.
    static constexpr int kExecutionOrder = 1;

private:
    void OnStart() override { CustomerManager::Instance()->CancelCalls(); }
};

} // namespace

// `this` is handed over before the members of `SalonTest` exist. That works because `Recipe` is
// static and just stores the pointer, which is first used at boot.
SalonTest::SalonTest() : GameTest(GameType::Idle, Recipe(this)) {}

GameRecipe SalonTest::Recipe(SalonTest* test) {
    return {
        .levels = {{"Salon", [test](Object& root) { test->BuildSalon(root); }}},
        .ui = {.playerLevelHud = true},
        .addToHud =
            [](const GameUi& ui) { AddSalonHud(ui, {.workerCosts = {0, 10, 20, 30}, .requiredLevels = {0, 0, 0, 0}}); },
    };
}

// Runs on each boot and each restart of the level. The order matters: the player comes before the
// camera, listener and level that refer to it, and the machines before the tutorial that points at
// them.
void SalonTest::BuildSalon(Object& root) {
    GameSettings::Current().customerNoSeatFeedbackFrequency = 5;
    GameSettings::Current().movementUpgradeEffectiveValue = kTestGaitPerLevel;
    // Made anew for each level, so no grip on the joystick carries over from the last one.
    _hands.emplace(host.input);

    Object& level = AddLevel(root)->GetObject();
    level.AddComponent<NavSurface>();
    // The floor, with its top at height 0. All places below lie within x from -18 to 26 and z from
    // -14 to 8, and a new one must too, or nobody can walk there.
    AddObstacle(level, {{-18, -1, -14}, {26, 0, 8}});

    const auto map = AddMap(level, {3, 0, -12});
    const CharacterItem stats =
        Stats("player", CharacterType::Player, _setup.movementType, kTestPlayerSpeed, kTestPlayerCapacity);
    salon.player = map->player = AddPlayer(level, {.at = kPlayerStart}, {stats});
    map->playerCam = AddCameras(level, salon.player->GetTransform()).playerCam;
    map->characterUpgradeListener = AddCharacterUpgradeListener(level, salon.player);
    AddPools(level);
    AddWallet(level);
    AddPlayerLevel(level, {{{"1", 0}, {"2", 20}}}, salon.player->GetObject());

    salon.reception = map->reception = AddDesk(level, _setup);
    salon.cashierArea = map->cashierArea = AddCashierArea(level, {-2.5f, 0, -2}, Area("cashier", _setup.cashier));
    salon.starDesk = map->starDesk = AddStarDesk(level, {3, 0, -2});
    salon.truck = map->truck = AddTruck(level, _setup);
    salon.trash = map->trash = AddTrash(level, {18, 0, -6});
    salon.machines = AddMachines(level, _setup);

    // One entry for each care type, all with the same shares, which add up to 1.
    AddCareManagement(level,
                      {std::vector(Enumerators<CareType>().size(), ExpectationRelationship{0, {.2f, .4f, .4f}})});
    AddCustomerManager(level, {-6, 0, -12}, {});
    AddWorkers(level, _setup);
    // Comparing floats for equality is sound here, as the value is an unchanged copy of the
    // constant.
    if (_setup.spawnPeriod == SalonSetup::kNever) {
        level.AddComponent<ClosedDoor>();
    }

    // The tutorial needs at least two machines in the setup; `at` throws if there are fewer.
    map->tutorialManager = _setup.tutorial ? AddTutorial(level, {.moneySpot = {0, 0, -3},
                                                                 .startingMoney = 3 * kTestPrice,
                                                                 .reception = salon.reception,
                                                                 .firstMachine = salon.machines.at(0),
                                                                 .secondMachine = salon.machines.at(1),
                                                                 .starDesk = salon.starDesk})
                                           : AddCompletedTutorial(level);
    // Last, so that a test's additions find the complete salon in place.
    _setup.addMore(level);
}

void SalonTest::Open(SalonSetup setup) {
    // Must come before `Reboot`, which builds the level from it.
    _setup = std::move(setup);
    Reboot();
    TouchToStart();
}

void SalonTest::RestartLevel() {
    Levels().RestartCurrentLevel();
    // Gives the restart a frame to begin, so that the wait is for the new level and not satisfied
    // by the old one.
    RunFrames();
    WaitForLevel();
}

Ref<CareMachine> SalonTest::Machine(CareType care, int index) const {
    for (const Ref<CareMachine>& machine : salon.machines) {
        // `index` counts down only on machines of the right care. With two solariums, index 1
        // passes over the first and returns the second.
        if (machine->careType == care && index-- == 0) {
            return machine;
        }
    }
    throw std::out_of_range("The salon has no such machine");
}

std::vector<Ref<Customer>> SalonTest::Customers() {
    // Finds customers as children of the spawn point, so `Admit` has to create them there to be
    // counted.
    return CustomerManager::Instance()->spawnPoint->GetObject().GetComponentsInChildren<Customer>();
}

const std::vector<Ref<Worker>>& SalonTest::Workers() {
    return WorkerManager::Instance()->GetWorkers();
}

bool SalonTest::WasReported(std::string_view analyticsEvent) const {
    return std::ranges::count(host.analytics.designEvents, analyticsEvent, &DesignEvent::id) > 0;
}

Ref<Customer> SalonTest::Admit(std::vector<CareType> wishes) {
    const CustomerManager& door = *CustomerManager::Instance();
    // Goes by the customers present now, so a look can repeat early once some have left.
    const auto& look = door.customerTemplates[Customers().size() % door.customerTemplates.size()];
    const Ref<Customer> customer = look.Instantiate(door.spawnPoint);
    // The wishes must be in place before the first frame runs, in which the customer starts to act
    // on them.
    customer->Created(0, std::move(wishes));
    RunFrames(2);
    return customer;
}

// Works only with an empty queue, as `WorkEnd` registers the head, and with a free machine for the
// first wish.
Ref<Customer> SalonTest::Seat(std::vector<CareType> wishes) {
    const Ref<Customer> customer = Admit(std::move(wishes));
    // Reads `targetPoint` afresh on each call: first it is the place at the desk, and after the
    // registration the machine. The frame lets the customer notice that it has arrived.
    const auto arrive = [&] {
        customer->GetTransform().SetPosition(customer->targetPoint->Position());
        RunFrames();
    };
    arrive();
    customer->SetWorkArea(StageManager::Instance()->IsThereEmptyCare(customer->GetFirstExpectation()));
    salon.reception->WorkEnd();
    RunFrames();
    arrive();
    EXPECT_EQ(customer->GetState(), CustomerState::Care);
    return customer;
}

bool SalonTest::Reaches(Ref<Customer> customer, CustomerState state) {
    // Counted in game time, and long enough for the walk, 2 s of registration and 4 s of care.
    return RunUntil([&] { return customer->GetState() == state; }, 60s);
}

void SalonTest::WalkTo(Ref<Component> place) {
    // Height is dropped, since the player moves on the floor and could not reach a raised point.
    const Vec3 goal = Flat(place->GetTransform().Position());
    EXPECT_TRUE(RunUntil([&] { return _hands->WalkTo(salon.player->GetTransform(), goal); }));
    RunFrames(3);
}

void SalonTest::Steer(Vec3 direction) {
    for (int frame = 0; frame < 2; ++frame) { // The first one takes hold of the joystick.
        _hands->SteerInWorld(direction);
        RunFrames();
    }
}

void SalonTest::StandIn(Ref<Component> place, Duration time) {
    // Jumping into a zone that is still hidden would use up `time` without any work being done.
    EXPECT_TRUE(RunUntil([&] { return place->GetObject().IsActive(); }));
    salon.player->GetTransform().SetPosition(Flat(place->GetTransform().Position()));
    RunFor(time);
}

void SalonTest::StepAway() {
    // A tween still running on the player would pull it away from the position set next.
    KillTweens(salon.player->GetTransform());
    salon.player->GetTransform().SetPosition(kPlayerStart);
    RunFrames(3);
}

void SalonTest::Buy(Ref<ImprovableArea> area) {
    // Goes on sale first, from `Disable` to `Locked`. Then the whole price is booked as paid,
    // which unlocks the area even with no dollars in the wallet.
    area->OnAreaStateUpdate(ImprovableAreaState::Disable, ImprovableAreaState::Locked);
    area->SavePaidAmount(ImprovableAreaState::Unlocked, area->areaItem->purchaseCost);
}

void SalonTest::SetDollars(int amount) {
    CurrencyManager& wallet = *CurrencyManager::Instance();
    // Empties the wallet first, because `AddAmount` adds to what is there: 50 goes to 0 and then
    // to `amount`.
    wallet.RemoveAmount(CurrencyType::Dollar, wallet.GetAmount(CurrencyType::Dollar));
    wallet.AddAmount(CurrencyType::Dollar, amount);
}

void SalonTest::GiveOil(Ref<Storage> storage) const {
    // Makes a new item from the truck's template, so neither the rack nor its stock is touched
    // unless the rack is the target.
    storage->Collect(salon.truck->resourceItemTemplate.Instantiate()->GetTransform());
}

} // namespace Game::Orchidia
