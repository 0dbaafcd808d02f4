/*
 * Chooses the player's next chore by scoring places in the salon. BestChore builds a ChoreList for
 * one question; Best looks at deliveries when the hands are full and at the other chores
 * otherwise, and Consider keeps the highest score so far. The errand that comes out carries its
 * own test, which the bot goes on asking while it walks.
 */
#include "tools/playtest/bots/salon_errands.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "salon/care/stage_manager.h"
#include "salon/characters/player.h"
#include "salon/customers/customer.h"
#include "salon/earnings/money.h"
#include "salon/earnings/money_stack.h"
#include "salon/earnings/star_desk.h"
#include "salon/reception/queue.h"
#include "salon/reception/reception.h"
#include "salon/supplies/storage.h"
#include "salon/supplies/trash.h"
#include "salon/supplies/truck.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"
#include "salon/zones/work_zone.h"

namespace Playtest::Salon {
namespace {

// What chores are worth, in bills.
constexpr float kCareWorth = 7;
constexpr float kRegistrationWorth = 6;
constexpr float kOilWorth = 8;
constexpr float kStarWorth = 1.5f;
// Even 20 m off this scores about 42, against 1.75 for a care right beside the player.
constexpr float kLessonWorth = 1000;

/// Added to every distance, so that a little nearby does not always win over a lot further off.
constexpr float kDetour = 4;
/// Bills this near to each other are picked up in one go.
constexpr float kHeapRadius = 1.2f;
/// One further than this from where the player can stand is out of reach.
constexpr float kReach = 0.7f;

Vec3 PlaceOf(Ref<Component> thing) {
    return Flat(thing->GetTransform().Position());
}

// A worker who is still on the way to the machine counts as well, so the player does not go where
// help is coming.
bool IsLeftToThePlayer(const CareMachine& machine) {
    return machine.HasACustomer() && !machine.GetWorker() &&
           std::ranges::none_of(WorkerManager::Instance()->GetWorkers(), [&](const Ref<Worker>& worker) {
               return worker->GetTargetWorkArea().As<CareMachine>() == &machine;
           });
}

bool IsDry(const CareMachine& machine) {
    return machine.IsUnlocked() && machine.NeedResourceItem();
}

// The head of the queue can be registered only while a place is free for the first care it
// expects.
bool CanRegister(const Reception& reception) {
    const Ref<Customer> head = reception.queue->GetHeadOfQueue();
    return reception.workZone->GetObject().IsActive() && head &&
           StageManager::Instance()->IsThereEmptyCare(head->GetFirstExpectation());
}

class ChoreList {
public:
    explicit ChoreList(const Survey& salon) : _salon(salon), _player(salon.map->player) {}

    std::optional<Errand> Best() {
        if (_player->HandsFull()) {
            ConsiderDelivering();
        } else {
            ConsiderCares();
            ConsiderReception();
            ConsiderFetchingOil();
            ConsiderBills();
            ConsiderStars();
        }
        return _best;
    }

private:
    // Dividing by the distance plus 4 weighs worth against walking: a care 10 m off scores 7 / 14
    // = 0.5, a single bill 1 m off 1 / 5 = 0.2. The test is asked only when the score would win,
    // and a worth of 0 never wins because the best score starts at 0. On a tie the earlier chore
    // stays.
    void Consider(float worth, Vec3 goal, std::function<bool()> isWanted) {
        const float score = worth / (Length(goal - PlaceOf(_player)) + kDetour);
        if (score > _bestScore && isWanted()) {
            _bestScore = score;
            _best = {goal, std::move(isWanted)};
        }
    }

    void ConsiderCares() {
        for (const auto& machine : _salon.machines) {
            if (!machine->selfCare) {
                Consider(kCareWorth, PlaceOf(machine->workPoint), [machine] { return IsLeftToThePlayer(*machine); });
            }
        }
    }

    void ConsiderReception() {
        const auto reception = _salon.map->reception;
        Consider(kRegistrationWorth, PlaceOf(reception->workZone), [reception] { return CanRegister(*reception); });
    }

    void ConsiderFetchingOil() {
        const bool isLesson = !_salon.solariumTutorial->TutorialCompleted();
        const auto dry = std::ranges::count_if(_salon.machines, [](const auto& machine) { return IsDry(*machine); });
        const auto truck = _salon.map->truck;
        // Outside the lesson the worth is 8 for each dry machine, so with none dry this is not
        // chosen. The test holds its own references and not the list, which is gone by the time
        // the bot asks.
        Consider(isLesson ? kLessonWorth : kOilWorth * static_cast<float>(dry), PlaceOf(truck->truckResourceItemPoint),
                 [truck, player = _player] {
                     return !player->HandsFull() && truck->targetStorage->GetResourceItemAmount() > 0;
                 });
    }

    void ConsiderDelivering() {
        for (const auto& machine : _salon.machines) {
            // The worth is the same for each dry machine, so the nearest one wins.
            Consider(kCareWorth, PlaceOf(machine->workPoint),
                     [machine, player = _player] { return player->HandsFull() && IsDry(*machine); });
        }
        // The trash is no rival to a machine: it is considered only when none is dry.
        if (!_best) {
            Consider(kCareWorth, PlaceOf(_salon.map->trash->trashPoint),
                     [player = _player] { return player->HandsFull(); });
        }
    }

    void ConsiderBills() {
        if (const auto pile = FindComponent<MoneyStack>()) {
            Consider(kLessonWorth, PlaceOf(pile), [pile] { return pile && !pile->monies.empty(); });
        }
        auto bills = FindComponents<Money>();
        std::erase_if(bills, [](const auto& bill) { return !bill->IsCollectable(); });
        std::vector<Vec3> places(bills.size());
        std::ranges::transform(bills, places.begin(), PlaceOf);
        for (std::size_t i = 0; const auto& bill : bills) {
            const Vec3 place = places[i++];
            // A bill counts itself, so a lone one is worth 1 and one with two close neighbours 3.
            const auto heap =
                std::ranges::count_if(places, [&](Vec3 other) { return Length(other - place) < kHeapRadius; });
            Consider(static_cast<float>(heap), place, [bill] {
                const Vec3 at = PlaceOf(bill);
                return bill->IsCollectable() && Length(Navigation::NearestPoint(at).value_or(at) - at) < kReach;
            });
        }
    }

    void ConsiderStars() {
        const auto desk = _salon.map->starDesk;
        // The goal lies 0.6 from the desk's position, on the side the player comes from.
        const Vec3 side = Normalized(PlaceOf(_player) - PlaceOf(desk));
        Consider(kStarWorth * static_cast<float>(desk->GetStarAmount()), PlaceOf(desk) + side * 0.6f,
                 [desk] { return desk->GetStarAmount() > 0; });
    }

    const Survey& _salon;
    Ref<Player> _player;
    std::optional<Errand> _best;
    float _bestScore = 0;
};

} // namespace

std::optional<Errand> BestChore(const Survey& salon) {
    return ChoreList(salon).Best();
}

} // namespace Playtest::Salon
