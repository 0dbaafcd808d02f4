/*
 * Assembles the salon under one root object, from the floor plan for places and the tables for
 * prices and tuning. SalonBuilder works in a fixed sequence, storing in its members what later
 * steps look up: the navigation surface, the built stages, the machines by care, and the map
 * object that collects the level's main parts. The unlocks are wired last, by searching the
 * finished tree for areas by ID. The builder is then dropped, and the components and event
 * connections it made carry the game on.
 */
#include "apps/salon/level/salon_level.h"

#include <map>

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/shell/level_scene.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/economy_builders.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "apps/salon/builders/salon_managers.h"
#include "apps/salon/builders/tutorial_builders.h"
#include "apps/salon/building/building.h"
#include "apps/salon/building/decor.h"
#include "apps/salon/building/floors.h"
#include "apps/salon/building/scenery.h"
#include "apps/salon/level/camera_focus.h"
#include "apps/salon/level/stage_fence.h"
#include "apps/salon/level/tables.h"
#include "apps/salon/models/care_layout.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/events/event_listener.h"
#include "salon/areas/zone_controller.h"
#include "salon/care/care_machine.h"
#include "salon/cashier/cashier_area.h"
#include "salon/characters/player.h"
#include "salon/core/map_management.h"
#include "salon/economy/saved_values.h"
#include "salon/reception/reception.h"
#include "salon/supplies/truck.h"
#include "salon/supplies/truck_area.h"
#include "salon/tutorials/tutorial_manager.h"
#include "salon/workers/worker_area.h"
#include "salon/workers/worker_spawner.h"

namespace Game::Orchidia {
namespace {

using namespace Plan;

constexpr float kFacingCamera = 180;
/// For the desks, whose tags would otherwise stand among the machines or the queue's bubbles.
constexpr Vec3 kTagInFront{0, 0, -2.1f};
/// How far a machine's zone stands from straight in front of it, when another machine stands in front of that.
constexpr float kZoneAside = 0.8f;

/// Each care has a wrapping paper of its own, and its emblem on the label.
void AddParcel(Object& unbought, CareType care) {
    // Indexed by the number of the CareType, so a paper must stay at its care's position. A ninth
    // care without a paper would make `at` throw.
    static constexpr std::array kPapers{Palette::kCoral, Palette::kBlue,   Palette::kGold,  Palette::kRose,
                                        Palette::kTeal,  Palette::kPurple, Palette::kGreen, Palette::kOrange};
    const MeshPtr box = MeshOf(Parcel, kPapers.at(static_cast<std::size_t>(care)));
    Object& parcel = AddModel(unbought, "Parcel", box, {.at = {0, 0, 0.45f}})->GetObject();
    // The emblem is a child of the parcel, so kParcelLabel is measured from the parcel and moves
    // along with it.
    const auto emblem = parcel.Add<SpriteRenderer>("Emblem", {.at = kParcelLabel, .turn = {kParcelLabelLean, 0, 0}});
    emblem->sprite = CareIcons().Of(care);
    emblem->size = Vec2{0.68f};
    // The obstacle belongs to the unbought content and not to the parcel, so its depth, from -0.1
    // to 0.85, already allows for the parcel's 0.45.
    AddObstacle(unbought, Footprint(-0.48f, 0.48f, -0.1f, 0.85f));
}

/// Builds the level part by part, and keeps what later parts need of earlier ones.
class SalonBuilder {
public:
    // Only a reference is kept, so the level object must outlive the builder.
    explicit SalonBuilder(Object& level) : _level(level) {}

    // The order is not free. The lobby fills in the map that AddGrounds creates; the supplies hang
    // in the spa that AddStages builds; the tutorials need the reception, the star desk, the
    // machines and the truck. WireUnlocks must follow everything that adds an area, or it would
    // not find it.
    void Build() {
        AddGrounds();
        AddPlayerAndCamera();
        AddLobby();
        AddStages();
        AddSupplies();
        AddCustomersAndWorkers();
        AddTutorials();
        WireUnlocks();
    }

private:
    void AddGrounds() {
        App::Current().Get<Graphics>().lighting.floorHeight = kGroundLevel;
        _surface = _level.AddComponent<NavSurface>();
        // Only scenery is taken into account when ways are worked out.
        _surface->layers = LayerBit(Layer::kScenery);
        BuildHouse(_level.AddChild("House"));
        BuildSurroundings(_level.AddChild("Surroundings"));
        _map = AddMap(_level, {kExit.x, 0, kOutOfSight});
    }

    void AddPlayerAndCamera() {
        const auto player =
            AddPlayer(_level, {.at = kPlayerStart, .turn = {0, kFacingCamera, 0}}, _tables.people.player);
        // The cameras follow this object and not the player. It copies the player's position but
        // stops at the edge of kCameraRange, so the view halts there while the player walks on.
        const auto focus = _level.Add<CameraFocus>("CameraFocus", {.at = kPlayerStart});
        focus->target = player->GetTransform();
        focus->range = kCameraRange;

        _map->player = player;
        _map->playerCam = AddCameras(_level, focus->GetTransform(), _tables.progress.camera).playerCam;
        _map->characterUpgradeListener = AddCharacterUpgradeListener(_level, player);
        AddPools(_level);
        AddWallet(_level);
        AddPlayerLevel(_level, _tables.progress.levels, player->GetObject());
    }

    void AddLobby() {
        const ReceptionTuning& tuning = _tables.people.reception;
        // PeopleTable::Validate limits the number of queue points to what fits between the desk
        // and the lobby's front wall.
        const ReceptionPlaces places{.desk = kReception,
                                     .queuePoints = tuning.maxQueueElementAmount,
                                     .queueSpacing = kQueueSpacing,
                                     .chairs = {kWaitingChairs.begin(), kWaitingChairs.end()}};
        // It is paid for from behind: in front, the player would stand where the first customer stops.
        const AreaPlan desk{.item = _tables.areas.reception,
                            .paymentSpot = {0, 0, 1.6f},
                            .tagOffset = kTagInFront,
                            .upgradeSpot = {2.15f, 0, 0.5f},
                            .earningsSpot = {2, 0, -2}};
        _map->reception = AddReception(_level, places, desk, tuning);
        // Unlike the reception, this desk is paid for from its -z side.
        _map->cashierArea =
            AddCashierArea(_level, kCashierDesk,
                           {.item = _tables.areas.cashier, .paymentSpot = {0, 0, -1.6f}, .tagOffset = kTagInFront});
        _map->starDesk = AddStarDesk(_level, kStarDesk, _tables.progress.starDesk);
        AddWorkerArea(_level, kWorkersCorner, {.item = _tables.areas.workersCorner, .hasZones = false});
    }

    void AddStages() {
        std::vector<Ref<Stage>> stages;
        // _stages is later indexed by the number of a Wing, so kWings must list the wings in the
        // order of that enumeration.
        for (const Wing wing : kWings) {
            _stages.push_back(AddWing(wing));
            stages.push_back(_stages.back().stage);
        }
        // Needs all wings built, since a care finds its stage in _stages. No stage is added after
        // this, so the references that AddMachines takes into the vector stay valid.
        for (const CareItem& care : _tables.areas.cares) {
            AddMachines(care);
        }
        AddStageManager(_level, std::move(stages), kStageWidth);
    }

    BuiltStage AddWing(Wing wing) {
        const UpgradableAreaItem& item = _tables.areas.stages[static_cast<int>(wing)];
        // Goes by the starting state in the table and not by the player's progress. A stage that
        // starts unlocked gets no payment zones, building site or fence.
        const bool isSold = item.initialAreaState != ImprovableAreaState::Unlocked;
        const Sprite icon = CareIcons().Of(wing == Wing::Nails ? CareType::Manicure : CareType::Spa);
        const BuiltStage built = AddStage(
            _level, OriginOf(wing), {.item = item, .icon = icon, .paymentSpot = {0, 0, -1.45f}, .hasZones = isSold});
        BuildOpenStage(*built.open, wing);
        if (isSold) {
            BuildClosedStage(UnboughtContentOf(*built.stage), wing);
            // The fence checks its stage twice: in its own OnStart, which removes it if the stage
            // is open by then, and on the unlock event. It needs the surface because, once its
            // obstacle is gone, the ways must be baked again before anyone can walk in.
            const auto fence = built.stage->GetObject().Add<StageFence>("Fence");
            fence->stage = built.stage;
            fence->surface = _surface;
            AddObstacle(fence->GetObject(), ObstacleOn(kStageFloor));
            built.stage->onUnlockArea.Connect(fence, &StageFence::RemoveIfOpen);
        }
        return built;
    }

    /// They stand in the open stage, so that a building site shows none of their locks.
    void AddMachines(const CareItem& care) {
        const Wing wing = WingOf(care.care);
        const auto& [stage, open] = _stages[static_cast<int>(wing)];
        // Creates the care's list the first time. Its order is that of the table, which
        // AddTutorials relies on for the first and second machine.
        auto& machines = _machines[care.care];
        for (const UpgradableAreaItem& item : care.machines) {
            // The size before the push is the index of the machine being placed: 0 for the first,
            // 1 for the second.
            const Vec3 at = PlaceOf(care.care, machines.size());
            // Straight behind a machine, its sign would hide the middle of the zone: those of the rows behind stand
            // towards the wall, and their tags still over the parcel.
            const float aside = at.z > kRows.front() ? -std::copysign(kZoneAside, at.x) : 0;
            // A machine at x = 2 behind the front row has an aside of -0.8. Its payment spot moves
            // to -0.8, and its tag, counted from that spot, comes back to -0.8 + 0.8 = 0. In the
            // front row aside is 0 and both stay in line.
            const AreaPlan plan{.item = item,
                                .paymentSpot = {aside, 0, -1.15f},
                                .tagOffset = {-aside, 1.25f, 1.45f},
                                .upgradeSpot = {-1.6f, 0, -1.4f}};
            machines.push_back(AddCareMachine(*stage, *open, at, care.care, plan, care.tuning));
            // Its camera show leans to the aisle, to take in the stage rather than what lies beyond the wall.
            machines.back()->zoneController->cam->GetTransform().Translate({-at.x / 2, 0, 0});

            AddParcel(UnboughtContentOf(*machines.back()), care.care);
        }
    }

    void AddSupplies() {
        Object& spa = *_stages[static_cast<int>(Wing::Spa)].open;
        // The floor plan gives places in the level, but these objects become children of the spa,
        // so its origin is subtracted. With the spa at x = 8, something planned for x = 10 gets a
        // local x of 2.
        const Vec3 origin = OriginOf(Wing::Spa);
        const TruckPlan plan{
            .rack = kOilRack - origin, .stop = kTruckStop - origin, .roadLength = 16, .upgradeSpot = {-1.75f, 0, 0}};
        // The truck is kept in the map because AddSolariumTutorial needs it later.
        _map->truck = AddTruckArea(spa, plan, _tables.areas.truck)->truck;
        _map->trash = AddTrash(spa, kTrash - origin);
    }

    void AddCustomersAndWorkers() {
        const PeopleTable& people = _tables.people;
        AddCareManagement(_level, people.wishes);
        AddCustomerManager(_level, {kEntrance.x, 0, kOutOfSight}, people.customers);
        AddWorkerManager(_level, {{kWorkerIdlePoints.begin(), kWorkerIdlePoints.end()}, kExit}, people.workers);

        // The free worker would take the tutorial's camera, and its customer.
        const auto spawner = AddWorkerSpawner(_level, people.workers);
        // With no saved flag, as in a new game, the default of false leaves the spawner off until
        // the signal below turns it on. Once the flag is saved as true, the spawner is on from the
        // start.
        spawner->SetEnabled(LoadSaved(TutorialManager::TutorialCompletedKey, false));
        Listen(_level, SalonChannels::TutorialCompleted()).Connect(spawner, [spawner] { spawner->SetEnabled(true); });
    }

    void AddTutorials() {
        // These must be the two machines that the area table's check treats as sold by the
        // tutorial, those of cares[0]; otherwise the checked order would not be the one played.
        const auto& first = _machines.at(CareType::HairCut);
        _map->tutorialManager = AddTutorial(_level, {.moneySpot = kStartingMoney,
                                                     .startingMoney = _tables.progress.startingMoney,
                                                     .reception = _map->reception,
                                                     .firstMachine = first[0],
                                                     .secondMachine = first[1],
                                                     .starDesk = _map->starDesk});
        AddSolariumTutorial(_level, *_map->truck, _machines.at(CareType::Solarium));
    }

    // Turns the unlocks of the table into event connections between the built areas.
    void WireUnlocks() const {
        std::map<std::string, Ref<ImprovableArea>> areas;
        // Inactive objects are included because areas may sit in parts that are switched off, such
        // as the machines of a stage not yet open. Left out, their IDs would be missing and `at`
        // would throw below.
        for (const auto& area : _level.GetComponentsInChildren<ImprovableArea>(Inactive::Include)) {
            areas[area->areaItem->ID] = area;
        }
        for (const Unlock& unlock : _tables.areas.unlocks) {
            // The table's own check ensures that the IDs in unlocks belong to areas of the table.
            // A new kind of area must also be built before this point.
            ImprovableArea& bought = *areas.at(unlock.after);
            for (const std::string& id : unlock.gives) {
                UnlockAfter(bought, *areas.at(id));
                // The cast gives an empty reference for an area that is not a machine. A machine
                // that is given, like the first solarium with the truck, also has CareIsUsable
                // called by the same purchase.
                if (const auto machine = areas.at(id).As<CareMachine>()) {
                    bought.onUnlockArea.Connect(machine, &CareMachine::CareIsUsable);
                }
            }
            for (const std::string& id : unlock.sells) {
                PutOnSaleAfter(bought, *areas.at(id));
            }
            for (const std::string& id : unlock.upgrades) {
                OfferUpgradeAfter(bought, *areas.at(id));
            }
        }
    }

    // Holds references to the loaded tables, so no table is copied here.
    const Tables _tables = Tables::Current();
    Object& _level;
    Ref<NavSurface> _surface;
    Ref<MapManagement> _map;
    std::vector<BuiltStage> _stages;
    std::map<CareType, std::vector<Ref<CareMachine>>> _machines;
};

} // namespace

void BuildSalonLevel(Object& root) {
    // The builder lives for this one statement; whatever must last has been handed to objects in
    // the level.
    SalonBuilder(AddLevel(root)->GetObject()).Build();
}

} // namespace Game::Orchidia
