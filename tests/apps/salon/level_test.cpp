/*
 * Plays the salon in simulated time, from the first tutorial steps to a fully built floor, and
 * checks it against its own tables. The fixture reaches a state in two ways: FollowTutorialTo
 * steers the avatar by joystick from one arrow to the next, while Buy and BuyEverything pay for
 * areas directly, often followed by a Reboot that builds the level from the save. Layout tests
 * then measure zones, paths, sight lines and lying bills on the finished floor. The closing tests
 * spoil a table or the save and expect a named complaint or a full recovery.
 */
#include <span>

#include <gmock/gmock.h>

#include "apps/common/models/add_model.h"
#include "apps/common/models/props.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/building/floor_plan.h"
#include "apps/salon/level/camera_focus.h"
#include "apps/salon/level/tables.h"
#include "apps/salon/models/supplies.h"
#include "apps/salon/salon_app.h"
#include "engine/camera/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/save_store.h"
#include "game_shell/levels/level_manager.h"
#include "salon/areas/zone_controller.h"
#include "salon/camera/camera_manager.h"
#include "salon/care/care_machine.h"
#include "salon/care/care_management.h"
#include "salon/characters/character_upgrade.h"
#include "salon/characters/player.h"
#include "salon/core/map_management.h"
#include "salon/core/payloads.h"
#include "salon/customers/customer.h"
#include "salon/earnings/earning_generator.h"
#include "salon/earnings/money.h"
#include "salon/earnings/money_stack.h"
#include "salon/earnings/star_desk.h"
#include "salon/economy/currency_manager.h"
#include "salon/reception/chair_slot.h"
#include "salon/reception/reception.h"
#include "salon/supplies/trash.h"
#include "salon/supplies/truck.h"
#include "salon/tutorials/tutorial_item.h"
#include "salon/tutorials/tutorial_manager.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"
#include "salon/zones/storage_zone.h"
#include "salon/zones/work_zone.h"
#include "tests/game_support/game_test.h"
#include "tools/playtest/hands.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;
using enum ImprovableAreaState;

class SalonLevelTest : public GameTest {
protected:
    SalonLevelTest() : GameTest(DefineSalon()) { frameSeconds = 1.0 / 30; }

    static MapManagement& Map() { return *MapManagement::Instance(); }
    static Transform& Avatar() { return Map().player->GetTransform(); }
    static TutorialManager& Tutorial() { return *Map().tutorialManager; }
    static int Dollars() { return CurrencyManager::Instance()->GetAmount(CurrencyType::Dollar); }

    // Searches inactive areas as well, so an area can be found before it is shown. An unknown ID
    // gives an empty Ref, so the IDs used by tests must be in the Areas table.
    static Ref<ImprovableArea> Area(std::string_view id) {
        for (const auto& area : FindComponents<ImprovableArea>(Inactive::Include)) {
            if (area->areaItem->ID == id) {
                return area;
            }
        }
        return {};
    }

    // Takes the two steps of a sale: the area is first put up as Locked, then its full cost is
    // paid, which unlocks it. No walking or waiting is involved.
    static void Buy(Ref<ImprovableArea> area) {
        area->OnAreaStateUpdate(Disable, Locked);
        area->SavePaidAmount(Unlocked, area->areaItem->purchaseCost);
    }

    static void BuyEverything() {
        Buy(Map().reception);
        Buy(Tutorial().firstCareMachine);
        for (const Unlock& unlock : Tables::Current().areas.unlocks) {
            Buy(Area(unlock.after));
        }
    }

    /// By joystick.
    void WalkTo(Vec3 goal) {
        Playtest::Hands hands(host.input);
        ASSERT_TRUE(RunUntil([&] { return hands.WalkTo(Avatar(), Flat(goal)); }));
    }

    void Push(Vec3 direction, Duration time) {
        Playtest::Hands hands(host.input);
        // The condition stays false so that the push lasts the full time, for she may be up
        // against a wall and arrive nowhere. The stick has to be lifted afterwards, or it would
        // still be held in the next step.
        EXPECT_FALSE(RunUntil(
            [&] {
                hands.SteerInWorld(direction);
                return false;
            },
            time));
        hands.Lift();
    }

    /// Does as the arrows say.
    void FollowTutorialTo(TutorialState goal) {
        // Steps are compared by their order in the enum, so a goal already reached returns at
        // once, and after a reboot this goes on from the step that the game resumed at.
        while (Tutorial().CurrentState() < goal) {
            const TutorialState step = Tutorial().CurrentState();
            // This step asks for no walk, so the loop just waits for it to pass.
            if (step != TutorialState::CustomerFollow) {
                WalkTo(Tutorial().GetTutorialItemAt(step)->GetTransform().Position());
            }
            // A step that does not end in time leaves the helper here, with its number in the
            // message, instead of looping for good.
            ASSERT_TRUE(RunUntil([&] { return Tutorial().CurrentState() != step; })) << static_cast<int>(step);
        }
    }

    void RestartLevel() {
        Levels().RestartCurrentLevel();
        RunFrames();
        WaitForLevel();
    }
};

TEST_F(SalonLevelTest, TheStartingPileIsPaidOnlyOnce) {
    FollowTutorialTo(TutorialState::ActivateReception);
    RunFor(2s);
    const int pile = Tables::Current().progress.startingMoney;
    EXPECT_EQ(Dollars(), pile);

    // The pile must be gone from the new level, and standing where it lay must add nothing.
    Reboot();
    EXPECT_FALSE(FindComponent<MoneyStack>());
    WalkTo(Plan::kStartingMoney);
    RunFor(2s);
    EXPECT_EQ(Dollars(), pile);
}

TEST_F(SalonLevelTest, AGameKilledWhileTheStartingMoneyFliesCanStillBeFinished) {
    FollowTutorialTo(TutorialState::ActivateReception);
    // Killed as soon as the step begins, without the 2 seconds that the test above waits, so the
    // money is still on its way to the wallet.
    RebootAfterKill();
    FollowTutorialTo(TutorialState::TakeStar);
    EXPECT_TRUE(Tutorial().TutorialCompleted());
}

TEST_F(SalonLevelTest, StepsThatNeedACustomerResumeAtRegisteringOne) {
    for (const TutorialState step : {TutorialState::CustomerFollow, TutorialState::CareCustomer}) {
        // The second pass sets out from RegisterCustomer, where the first reboot put the tutorial,
        // and goes further before the next kill.
        FollowTutorialTo(step);
        RebootAfterKill();
        EXPECT_EQ(Tutorial().CurrentState(), TutorialState::RegisterCustomer);
    }
    FollowTutorialTo(TutorialState::TakeStar);
    EXPECT_TRUE(Tutorial().TutorialCompleted());
}

TEST_F(SalonLevelTest, TwoRestartsInARowLeaveOneWorkingSalon) {
    FollowTutorialTo(TutorialState::RegisterCustomer);
    // These refer to the first level's objects. They turn empty once the objects are destroyed,
    // which is how the test sees that none of the four lives on.
    const Ref<MapManagement> map = Map();
    const auto wallet = CurrencyManager::Instance();
    const auto cares = CareManagement::Instance();
    const auto workers = WorkerManager::Instance();

    RestartLevel();
    // Counted after one restart rather than before it, so that two freshly restarted levels are
    // compared.
    const auto things = FindComponents<Component>(Inactive::Include).size();
    RestartLevel();
    EXPECT_FALSE(map || wallet || cares || workers);
    EXPECT_EQ(FindComponents<Component>(Inactive::Include).size(), things);

    FollowTutorialTo(TutorialState::TakeStar);
    EXPECT_EQ(Map().starDesk->GetStarAmount(), 1);
}

TEST_F(SalonLevelTest, TheFreeWorkerWaitsForTheEndOfTheTutorial) {
    const Duration delay{Tables::Current().people.workers.spawnDelay + 1};
    RunFor(delay);
    EXPECT_EQ(WorkerManager::Instance()->WorkerCount(), 0);

    FollowTutorialTo(TutorialState::TakeStar);
    RunFor(delay);
    EXPECT_EQ(WorkerManager::Instance()->WorkerCount(), 1);
}

TEST_F(SalonLevelTest, OnePurchaseRaisesAStatOnceHoweverManyWorkersThereAre) {
    // Three workers on purpose: if each one raised a shared level when it heard of the upgrade,
    // that level would end at 3 and not at 1.
    for (int i = 0; i < 3; ++i) {
        SalonChannels::AddCharacter()->Raise(CharacterType::Worker);
    }
    RunFrames(2);
    SalonChannels::StatUpgraded()->Raise(StatUpgrade{CharacterType::Worker, CharacterUpgradeType::MovementSpeed});

    const float speed = Tables::Current().people.workers.item.upgrades[0].upgradeValue.GetValue(1);
    ASSERT_EQ(WorkerManager::Instance()->WorkerCount(), 3);
    for (const auto& worker : WorkerManager::Instance()->GetWorkers()) {
        EXPECT_EQ(worker->GetCharacterUpgrade()->SpeedLevel(), 1);
        EXPECT_EQ(worker->agent->speed, speed);
    }
    EXPECT_EQ(Map().player->GetCharacterUpgrade()->SpeedLevel(), 0);
}

TEST_F(SalonLevelTest, ThePlayerStaysOutOfTheStreetAndOfAStageUntilItIsOpen) {
    FollowTutorialTo(TutorialState::ActivateReception);
    WalkTo(Plan::kExit + kForward);
    Push(-kForward, 2s);
    // The rectangles of the plan are flat, so their y is z in the world.
    EXPECT_GT(Avatar().Position().z, Plan::kLobby.min.y);

    WalkTo(Plan::OriginOf(Plan::Wing::Nails) - kForward);
    Push(kForward, 1s);
    EXPECT_LT(Avatar().Position().z, 0);

    Buy(Area("nail_bar"));
    Push(kForward, 5s);
    EXPECT_GT(Avatar().Position().z, 2);
}

TEST_F(SalonLevelTest, AStageThatIsOnSaleIsStillOnSaleInTheNextRun) {
    Buy(Area("hair_dye_2"));
    Reboot();
    RunFor(3s);
    EXPECT_EQ(Area("nail_bar")->State, Locked);
    EXPECT_TRUE(Area("nail_bar")->zoneController->reachLevelZone->IsActive());
}

TEST_F(SalonLevelTest, TheUpgradedTruckHasItsNewLookAtOnceAndAfterARestart) {
    const auto vanMesh = [] {
        return Map().truck->GetObject().GetComponentInChildren<MeshRenderer>(Inactive::Include)->mesh;
    };
    BuyEverything();
    Reboot();
    EXPECT_EQ(vanMesh(), MeshOf(Van, false));

    const auto bay = Area("truck");
    bay->SavePaidAmount(Upgraded, bay->GetAreaProcessCost(Upgraded));
    // Checked before another frame runs: the payment itself must change the mesh.
    EXPECT_EQ(vanMesh(), MeshOf(Van, true));

    Reboot();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("Van")); }, 60s));
    RunFrames(2);
    EXPECT_EQ(vanMesh(), MeshOf(Van, true));
}

TEST_F(SalonLevelTest, EveryPlaceOfTheBuiltSalonCanBeWalkedTo) {
    BuyEverything();
    Reboot();

    std::vector<Ref<Transform>> places = WorkerManager::Instance()->workerIdlePoints;
    places.insert(places.end(), {Map().outOfSalon, Map().starDesk->waitingPoint, Map().reception->cashierPoint,
                                 Map().truck->truckResourceItemPoint, Map().trash->trashPoint});
    for (const auto& chair : FindComponents<ChairSlot>()) {
        places.push_back(chair->sitPoint);
    }
    for (const auto& zones : FindComponents<ZoneController>()) {
        for (const auto& zone : {zones->paymentZone, zones->upgradeZone}) {
            if (zone) {
                places.emplace_back(zone->GetTransform());
            }
        }
    }
    const auto machines = FindComponents<CareMachine>();
    // Without the count, the loop below would pass on a salon that had lost its machines.
    EXPECT_EQ(machines.size(), 16U);
    for (const auto& machine : machines) {
        EXPECT_TRUE(machine->IsUnlocked()) << machine->areaItem->ID;
        places.insert(places.end(), {machine->customerCarePoint, machine->workPoint});
    }

    for (const auto& place : places) {
        // A complete path is not enough: its last corner must also lie within 0.15 of the place,
        // measured along the floor.
        const auto path = Navigation::FindPath(Plan::kEntrance, place->Position());
        ASSERT_TRUE(path.complete) << place->GetObject().Path();
        EXPECT_TRUE(Near(Flat(path.corners.back()), Flat(place->Position()), 0.15f)) << place->GetObject().Path();
    }
}

TEST_F(SalonLevelTest, NoTwoZonesThatCanBeShownTogetherShareFloor) {
    BuyEverything();
    Reboot();

    struct Footprint {
        Ref<Object> zone;
        Vec3 centre;
        Vec3 half;
    };
    std::vector<Footprint> footprints;
    auto add = [&](const Component& zone) {
        const auto trigger = zone.GetComponent<BoxCollider>();
        ASSERT_TRUE(trigger) << zone.GetObject().Path();
        // Zones rest at scale 0; this is where each one lies once shown.
        footprints.push_back(
            {zone.GetObject(), zone.GetTransform().Position() + trigger->Center(), trigger->Size() / 2.f});
    };
    for (const auto& zone : FindComponents<InteractionZone>(Inactive::Include)) {
        add(*zone);
    }
    for (const auto& zone : FindComponents<StorageZone>(Inactive::Include)) {
        add(*zone);
    }
    // An area shows at most one of its own four zones at a time, and what it holds only once it is bought.
    auto takeTurns = [](const Ref<Object>& a, const Ref<Object>& b) {
        const auto owner = a->GetComponentInParent<ZoneController>();
        // Zones of two different areas, or zones outside any area, can be on show together.
        if (!owner || owner != b->GetComponentInParent<ZoneController>()) {
            return false;
        }
        const std::array forSale{owner->lockZone, owner->reachLevelZone, owner->paymentZone};
        const auto own = [&](const Ref<Object>& zone) { return std::ranges::count(forSale, zone) > 0; };
        // One for-sale zone in the pair is enough, since the other is then hidden. An upgrade zone
        // and a storage zone of the same area can both be shown after the purchase, so they still
        // have to lie apart.
        return own(a) || own(b);
    };

    for (size_t i = 0; i < footprints.size(); ++i) {
        for (size_t j = i + 1; j < footprints.size(); ++j) {
            const Footprint& a = footprints[i];
            const Footprint& b = footprints[j];
            // Free floor between the boxes along each axis. Centres 2 apart with half sizes of 0.8
            // and 0.7 leave 0.5. A positive gap on x or z is enough to separate them, and height
            // is left out of the check.
            const Vec3 gap = glm::abs(a.centre - b.centre) - (a.half + b.half);
            EXPECT_TRUE(gap.x > 0 || gap.z > 0 || takeTurns(a.zone, b.zone))
                << a.zone->Path() << " and " << b.zone->Path();
        }
    }
}

/// The triangles of the meshes below `root`, in the world.
std::vector<std::array<Vec3, 3>> TrianglesBelow(const Object& root) {
    std::vector<std::array<Vec3, 3>> triangles;
    for (const auto& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        const Mat4& world = renderer->GetTransform().WorldMatrix();
        for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            std::array<Vec3, 3> corners;
            for (std::size_t k = 0; k < 3; ++k) {
                corners[k] = TransformPoint(world, data.vertices[data.indices[i + k]].position);
            }
            triangles.push_back(corners);
        }
    }
    return triangles;
}

/// Whether the segment crosses the triangle, short of its end.
bool Crosses(Vec3 from, Vec3 to, const std::array<Vec3, 3>& triangle) {
    // Solves from + along * way = triangle[0] + u * edge1 + v * edge2, the Möller-Trumbore test.
    // The hit lies in the triangle when u and v are not negative and add up to 1 at most.
    const Vec3 way = to - from;
    const Vec3 edge1 = triangle[1] - triangle[0];
    const Vec3 edge2 = triangle[2] - triangle[0];
    const Vec3 p = glm::cross(way, edge2);
    const float det = glm::dot(edge1, p);
    // The segment runs parallel to the triangle's plane, or the triangle has next to no area, and
    // dividing by det would give useless numbers.
    if (std::abs(det) < 1e-9f) {
        return false;
    }
    const Vec3 t = from - triangle[0];
    const float u = glm::dot(t, p) / det;
    const Vec3 q = glm::cross(t, edge1);
    const float v = glm::dot(way, q) / det;
    const float along = glm::dot(edge2, q) / det;
    // along runs from 0 at the eye to 1 at the spot. A hit at 0.99 is left out, so that what lies
    // right at the spot does not hide it. The sign of det is not looked at, so a triangle blocks
    // the view from both sides.
    return u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 0.98f;
}

/// Which points of a grid over a square of floor, of `side` around `center`, the camera sees past the triangles.
struct Sight {
    static constexpr int kSteps = 9;
    std::array<std::array<bool, kSteps>, kSteps> seen{};

    Sight(Vec3 eye, Vec3 center, float side, const std::vector<std::array<Vec3, 3>>& triangles) {
        for (int i = 0; i < kSteps; ++i) {
            for (int j = 0; j < kSteps; ++j) {
                // Takes the middle of each cell: with 9 steps the offsets run from -4/9 to 4/9 of
                // side, and i = 4 falls on the centre. The small height lifts the spot just off
                // the floor.
                const Vec3 spot =
                    center + Vec3{side * ((i + 0.5f) / kSteps - 0.5f), 0.01f, side * ((j + 0.5f) / kSteps - 0.5f)};
                seen[i][j] =
                    std::ranges::none_of(triangles, [&](const auto& triangle) { return Crosses(eye, spot, triangle); });
            }
        }
    }

    /// Of the square whose side is `part` of the whole, around the middle.
    float Share(float part = 1) const {
        // Counts the cells to leave out on each side. For 0.34 that is round(9 * 0.66 / 2) =
        // round(2.97) = 3, so cells 3 to 5 remain, 9 points in all. part must be above 0, or no
        // cell is left to divide by.
        const int margin = static_cast<int>(std::round(kSteps * (1 - part) / 2));
        int count = 0;
        int total = 0;
        for (int i = margin; i < kSteps - margin; ++i) {
            for (int j = margin; j < kSteps - margin; ++j) {
                count += seen[i][j] ? 1 : 0;
                ++total;
            }
        }
        return static_cast<float>(count) / static_cast<float>(total);
    }
};

TEST_F(SalonLevelTest, NoMachineHidesTheZonesOfThoseBehindIt) {
    BuyEverything();
    SaveStore::Current().Save(TutorialManager::TutorialCompletedKey, true);
    Reboot();
    const auto cameras = CameraManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return cameras->ActiveVirtualCamera() == cameras->initialCam; }, 60s));
    RunFor(2s);
    const auto focus = FindComponent<CameraFocus>();
    // The offset of the camera from its focus is taken as fixed, so the view from any place can be
    // worked out without walking there.
    const Vec3 lens = Camera::Main()->GetTransform().Position() - focus->GetTransform().Position();

    const auto machines = FindComponents<CareMachine>();
    for (const auto& machine : machines) {
        const ZoneController& zones = *machine->zoneController;
        const std::pair<Ref<Transform>, float> sides[] = {{zones.paymentZone->GetTransform(), 1.9f},
                                                          {zones.upgradeZone->GetTransform(), 1.5f}};
        for (const auto& [zone, side] : sides) {
            std::vector<std::array<Vec3, 3>> triangles;
            for (const auto& other : machines) {
                // The camera looks on from lower z, so just the machines more than 1 nearer to it
                // than the zone are taken as standing in the way.
                if (other->GetTransform().Position().z < zone->Position().z - 1) {
                    std::ranges::copy(TrianglesBelow(other->GetObject()), std::back_inserter(triangles));
                }
            }
            // The player comes from the front, and sees it near the top of the screen first.
            const Vec3 player = zone->Position() - kForward * 4.f;
            // The focus follows the player but stops at the edges of its range, whose y is z in
            // the world.
            const Vec3 eye = Vec3{Clamp(player.x, focus->range.min.x, focus->range.max.x), 0,
                                  Clamp(player.z, focus->range.min.y, focus->range.max.y)} +
                             lens;
            const Sight sight(eye, zone->Position(), side, triangles);
            // Its emblem, and most of its border.
            EXPECT_EQ(sight.Share(0.34f), 1) << zone->GetObject().Path();
            // 0.85 of 81 points is 68.85, so at least 69 must be seen.
            EXPECT_GT(sight.Share(), 0.85f) << zone->GetObject().Path();
        }
    }
}

TEST_F(SalonLevelTest, EveryMachineThrowsItsBillsOntoTheFloor) {
    BuyEverything();
    Reboot();
    for (const auto& machine : FindComponents<CareMachine>()) {
        machine->earningGenerator->ScatterMoney(12);
    }
    RunFor(4s);

    std::vector<Vec3> bills;
    for (const auto& bill : FindComponents<Money>()) {
        // Bills that cannot be collected yet are left out, so the count below also proves that all
        // 192 have become collectable.
        if (bill->IsCollectable()) {
            bills.push_back(bill->GetTransform().Position());
        }
    }
    EXPECT_EQ(bills.size(), 16U * 12);
    // On the floor, or on a bill that lies there.
    for (const Vec3 bill : bills) {
        const bool onABill = std::ranges::any_of(bills, [&](Vec3 under) {
            return std::abs(under.y + kBillSize.y - bill.y) < 0.01f && Length(Flat(under - bill)) < Length(kBillSize);
        });
        EXPECT_TRUE(bill.y < 0.02f || onABill) << bill.x << ", " << bill.y << ", " << bill.z;
    }
}

TEST_F(SalonLevelTest, ACustomerGetsBackOnHerFeetBeforeSheTurnsOrWalksOff) {
    FollowTutorialTo(TutorialState::CareCustomer);
    const auto customer = FindComponent<Customer>();
    ASSERT_TRUE(RunUntil([&] { return customer->GetState() == CustomerState::Care; }));
    WalkTo(Tutorial().GetTutorialItemAt(TutorialState::CareCustomer)->GetTransform().Position());

    const Transform& feet = customer->GetTransform();
    const Transform& figure = *customer->GetTransform().Find("Figure/Base");
    ASSERT_TRUE(RunUntil([&] { return customer->GetState() != CustomerState::Care; }, 30s));
    const Vec3 seat = feet.Position();
    const Quat facing = feet.Rotation();
    int framesOffHerFeet = 0;
    ASSERT_TRUE(RunUntil([&] {
        // A figure away from its own origin means that she is still getting up, and her transform
        // has to hold still meanwhile.
        if (Length(figure.LocalPosition()) > 0.02f) {
            ++framesOffHerFeet;
            EXPECT_TRUE(Near(feet.Position(), seat, 1e-3f));
            EXPECT_LT(Angle(feet.Rotation(), facing), 0.1f);
        }
        return Length(Flat(feet.Position() - seat)) > 1;
    }));
    // Shows that the checks above really ran: without a single such frame they would have passed
    // unused.
    EXPECT_GT(framesOffHerFeet, 5);
}

/// Whether a point of the floor plan lies under or over a box of a heap.
bool Covers(const Transform& bill, Vec3 point) {
    // Turns the offset into the bill's own axes, so a bill lying askew is measured along its own
    // sides. Height plays no part.
    const Vec3 local = bill.InverseTransformDirection(point - bill.Position());
    return std::abs(local.x) < kBillSize.x / 2 && std::abs(local.z) < kBillSize.z / 2;
}

TEST_F(SalonLevelTest, BillsThrownOntoOneAnotherLieOnOneAnother) {
    BuyEverything();
    Reboot();
    // Takes the player away from the machines, as a bill she picked up would be missing from the
    // 48 below.
    Avatar().SetPosition(Plan::kStartingMoney);
    // The two machines of a row throw onto the same bit of floor.
    const auto machines = Area("hair_cut_1").As<CareMachine>()->earningGenerator;
    const auto other = Area("hair_cut_2").As<CareMachine>()->earningGenerator;
    // Eight rounds of 3 + 3 make 48 bills. The pause between rounds gives earlier bills time to
    // come down, so that later ones land on them.
    for (int round = 0; round < 8; ++round) {
        machines->ScatterMoney(3);
        other->ScatterMoney(3);
        RunFor(0.4s);
    }
    RunFor(3s);

    std::vector<Ref<Transform>> bills;
    for (const auto& bill : FindComponents<Money>()) {
        if (!bill->GetTransform().Parent()) {
            bills.push_back(bill->GetTransform());
        }
    }
    ASSERT_EQ(bills.size(), 48U);
    int stacked = 0;
    for (std::size_t i = 0; i < bills.size(); ++i) {
        const Transform& upper = *bills[i];
        EXPECT_TRUE(Near(upper.Rotation() * kUp, kUp, 1e-3f));
        for (std::size_t j = 0; j < bills.size(); ++j) {
            const Transform& lower = *bills[j];
            const float above = upper.Position().y - lower.Position().y;
            // The pair comes up again with i and j swapped, so nothing is lost by skipping it when
            // upper is the lower one. Two at equal height go on, and fail below if they overlap.
            if (i == j || above < 0) {
                continue;
            }
            const Vec3 middle = upper.Position();
            const bool overlap = Covers(lower, middle) || std::ranges::any_of(std::array{-1.f, 1.f}, [&](float side) {
                                     return Covers(lower, middle + upper.Right() * (side * kBillSize.x * 0.45f));
                                 });
            if (overlap) {
                EXPECT_GT(above, kBillSize.y - 0.01f);
                stacked += 1;
            }
        }
    }
    EXPECT_GT(stacked, 0);
}

TEST_F(SalonLevelTest, AMachineThatAppearsOnThePlayerPushesHerOut) {
    Buy(Area("sun_and_spa"));
    const auto tub = Area("spa_1");
    const Vec3 site = tub->GetTransform().Position();
    // She stands 0.45 in front of the middle of the site and has to end up more than 1 in front of
    // it.
    Avatar().SetPosition(site - kForward * 0.45f);
    RunFrames(2);
    Buy(tub);
    RunFor(2s);
    EXPECT_LT(Avatar().Position().z, site.z - 1);
}

// One edit to a table. The text in right must stand in the shipped file to the letter, since a
// failed find makes replace throw std::out_of_range, and its first occurrence is the one replaced.
// The complaint need only be a part of the message.
struct Slip {
    std::string file;
    std::string right;
    std::string wrong;
    std::string complaint;
};

/// Each slip alone, made in a copy of the shipped file, stops the tables from loading with that complaint.
void ExpectRefused(std::span<const Slip> slips) {
    for (const Slip& slip : slips) {
        std::string text = Assets::Current().ReadFile(slip.file + ".json");
        text.replace(text.find(slip.right), slip.right.size(), slip.wrong);
        const TemporaryFolder folder;
        folder.Write(slip.file + ".json", text);

        // A store of its own, so that the running game and Assets::Current() keep their tables and
        // the slips do not add up.
        Assets slipped(std::vector{folder.Path()});
        const auto load = [&] {
            // All three are loaded, whichever was spoilt, because some rules compare tables:
            // startingMoney in Progress has to cover prices from Areas.
            slipped.TryLoad<AreaTable>("Areas");
            slipped.TryLoad<PeopleTable>("People");
            slipped.TryLoad<ProgressTable>("Progress");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<AssetError>(testing::HasSubstr(slip.complaint))) << slip.wrong;
    }
}

TEST_F(SalonLevelTest, ATableThatLeadsToADeadEndIsRefused) {
    // The first slip names an area that does not exist, and the second gives one ID to two areas.
    // The two that change an after put something on sale before the area it needs has been bought.
    // A startingMoney of 45 is 5 short of the 50 required.
    const Slip slips[] = {
        {"Areas", R"("sells": ["hair_wash_1"])", R"("sells": ["hair_wish_1"])", "an area with the ID 'hair_wish_1'"},
        {"Areas", R"("ID": "perm_2")", R"("ID": "perm_1")", "not two, with the ID 'perm_1'"},
        {"Areas", R"(["reception", "hair_dye_1"])", R"(["hair_dye_1"])",
         "reception: expected no upgradeContents, or an entry of unlocks that upgrades 'reception'"},
        {"Areas", R"("after": "nail_bar")", R"("after": "cashier")", "'nail_bar' to be bought before 'manicure_1'"},
        {"Areas", R"("after": "truck")", R"("after": "spa_2")", "'truck' to be bought before 'solarium_1'"},
        {"Areas", R"("hair_studio", "stageType": "stage_1", "initialAreaState": "Unlocked")",
         R"("hair_studio", "stageType": "stage_1")",
         "Areas.json: stages[0]: expected an initialAreaState other than Disable, or an entry of unlocks that sells or "
         "gives 'hair_studio'"},
        {"Progress", R"("startingMoney": 60)", R"("startingMoney": 45)", "startingMoney: expected at least 50"},
    };
    ExpectRefused(slips);
}

TEST_F(SalonLevelTest, ANumberThatTheGameCannotPlayIsRefusedWithItsKey) {
    const Slip slips[] = {
        {"People", R"("maxQueueElementAmount": 3)", R"("maxQueueElementAmount": 1000000)",
         "People.json: reception.maxQueueElementAmount: expected at most 5, as many as stand in the lobby, found "
         "1000000"},
        {"People", R"("previewDuration": 3)", R"("previewDuration": -1)",
         "People.json: workers.previewDuration: expected seconds, 0 or more, found -1"},
        {"Areas", R"("upgradeSections": [{}, {}, {}])", R"("upgradeSections": [{}, {}, {}, {}])",
         "Areas.json: reception.upgradeContents[0].upgradeSections: expected none, or a list of 3"},
        {"Areas", R"("purchaseStar": 10)", R"("purchaseStar": 1000000000)",
         "cares[0].machines[0].purchaseStar: expected 0 to 100, found 1000000000"},
        {"Progress", R"("requiredStarAmount": 14)", R"("requiredStarAmount": 0)",
         "levels.levelItems[1].requiredStarAmount: expected at least 1 star, found 0"},
    };
    ExpectRefused(slips);
}

TEST_F(SalonLevelTest, AComplaintThatComparesTwoTablesNamesBoth) {
    std::string text = Assets::Current().ReadFile("Areas.json");
    // 19 is the length of the text searched for, comma included. The first purchaseCost becomes
    // 1000000000 and the other price still counts 30, which adds up to 1000000030.
    text.replace(text.find(R"("purchaseCost": 20,)"), 19, R"("purchaseCost": 1000000000,)");
    assets.Write("Areas.json", text);
    EXPECT_THAT([this] { Reboot(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(
                    "Progress.json: startingMoney: expected at least 1000000030, to finish the tutorial, which sells "
                    "Areas.json reception.purchaseCost and cares[0].machines[0].purchaseCost, found 60")));
}

TEST_F(SalonLevelTest, ASaveThatHasLostTheStateOfEveryAreaGetsAllPurchasesBack) {
    BuyEverything();
    SaveStore::Current().Save(TutorialManager::TutorialCompletedKey, true);
    // Overwrites the saved state of each area and leaves the other saved values alone, so the
    // purchases have to be worked out from those.
    for (const auto& area : FindComponents<ImprovableArea>(Inactive::Include)) {
        SaveStore::Current().Save(area->areaItem->ID + ImprovableUpgrade::EnumExtensionSaveKey, 99);
    }
    RebootAfterKill();
    RunFor(3s);
    for (const auto& area : FindComponents<ImprovableArea>(Inactive::Include)) {
        EXPECT_TRUE(area->IsUnlocked()) << area->areaItem->ID;
    }
}

} // namespace
} // namespace Game::Orchidia
