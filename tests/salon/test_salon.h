#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "apps/salon/builders/area_builder.h"
#include "apps/salon/builders/channels.h"
#include "engine/navigation/nav_agent.h"
#include "salon/care/care_machine.h"
#include "salon/care/care_management.h"
#include "salon/cashier/cashier_area.h"
#include "salon/characters/character_animation_control.h"
#include "salon/characters/player.h"
#include "salon/core/map_management.h"
#include "salon/customers/customer.h"
#include "salon/earnings/star_desk.h"
#include "salon/reception/reception.h"
#include "salon/supplies/storage.h"
#include "salon/supplies/trash.h"
#include "salon/supplies/truck.h"
#include "salon/workers/worker.h"
#include "salon/zones/work_zone.h"
#include "tests/game_support/game_test.h"
#include "tools/playtest/hands.h"

namespace Game::Orchidia {

// A care takes 4 s and a registration 2 s. Each level of a stat adds 1 to it.
inline constexpr int kTestQueuePoints = 3;
inline constexpr int kTestQueueLimit = 5;
inline constexpr int kTestChairs = 2;
inline constexpr int kTestBillsPerCare = 2;
inline constexpr int kTestPrice = 20;
inline constexpr float kTestPlayerSpeed = 4;
inline constexpr int kTestPlayerCapacity = 3;
inline constexpr float kTestGaitPerLevel = 0.05f;

/// What a new game of the test salon begins with.
struct SalonSetup {
    static constexpr float kNever = 1e6f;

    /// In one row, all in one open stage.
    std::vector<CareType> machines;
    /// The machines of these cares are not for sale yet. All others are bought.
    std::vector<CareType> unbought;
    /// Seconds between customers. With `kNever` there is not even a first.
    float spawnPeriod = kNever;
    int workers = 0;
    int workerCapacity = 1;
    /// Seconds until the free first worker.
    float firstWorkerDelay = kNever;
    bool cashier = false;
    /// Whether the truck ever comes.
    bool deliveries = false;
    MovementType movementType = MovementType::Physical;
    /// Plays the main tutorial, with the reception and the first two machines. Otherwise it counts as completed.
    bool tutorial = false;
    /// A last word on each machine's plan, and on the level before it wakes.
    std::function<void(AreaPlan&)> adjustMachine = [](AreaPlan&) {};
    std::function<void(Object& level)> addMore = [](Object&) {};
};

/// The things of the salon that is loaded.
struct TestSalon {
    Ref<Player> player;
    Ref<Reception> reception;
    Ref<CashierArea> cashierArea;
    Ref<StarDesk> starDesk;
    Ref<Truck> truck;
    Ref<Trash> trash;
    std::vector<Ref<CareMachine>> machines;
};

/// A test in a small salon on an open floor, made with the game's own builders and booted like the game.
class SalonTest : public Testing::GameTest {
protected:
    SalonTest();
    void SetUp() override {}

    /// Boots the game. `Reboot` and `RestartLevel` build the same salon again.
    void Open(SalonSetup setup);
    void RestartLevel();

    Ref<CareMachine> Machine(CareType care, int index = 0) const;
    /// Oldest first.
    static std::vector<Ref<Customer>> Customers();
    static const std::vector<Ref<Worker>>& Workers();
    bool WasReported(std::string_view analyticsEvent) const;

    /// Lets a customer with these wishes in at the door.
    Ref<Customer> Admit(std::vector<CareType> wishes);
    /// The same, and whisks it past the empty reception to a free machine of its first wish.
    Ref<Customer> Seat(std::vector<CareType> wishes);
    [[nodiscard]] bool Reaches(Ref<Customer> customer, CustomerState state);

    /// Walks the player there with the joystick, and lets go.
    void WalkTo(Ref<Component> place);
    /// Holds the joystick that way.
    void Steer(Vec3 direction);
    /// Puts the player there at once, and waits. A hidden work zone is waited for first.
    void StandIn(Ref<Component> place, Testing::Duration time);
    /// Puts the player back at the start, out of all zones.
    void StepAway();

    /// Puts it on sale and buys it, without touching the wallet.
    static void Buy(Ref<ImprovableArea> area);
    static void SetDollars(int amount);
    void GiveOil(Ref<Storage> storage) const;

    TestSalon salon;

private:
    static GameRecipe Recipe(SalonTest* test);
    void BuildSalon(Object& root);

    SalonSetup _setup;
    std::optional<Playtest::Hands> _hands;
};

} // namespace Game::Orchidia
