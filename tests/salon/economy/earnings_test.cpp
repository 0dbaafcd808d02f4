/*
 * Follows money and stars from being earned to being counted. Machines throw bills that lie on the
 * floor, are picked up by a player standing near, fly to the wallet's icon and go back to a pool;
 * stars gather at the desk and turn into levels. Most checks compare the final balance with the
 * number of bills thrown, at five dollars each, so a bill lost or paid twice shows up. The clock
 * has to run between the steps, since landing, settling and flying all take time.
 */
#include "engine/camera/camera.h"
#include "engine/physics/rigid_body.h"
#include "salon/core/default_keys.h"
#include "salon/earnings/earning_generator.h"
#include "salon/earnings/money.h"
#include "salon/earnings/pool_manager.h"
#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/ui/salon_hud.h"
#include "salon/world/heap_settling.h"
#include "tests/salon/economy/economy_fixture.h"
#include "tests/support/full_disk.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

class EarningsTest : public EconomyTest {
protected:
    void SetUp() override { Open({.machines = {CareType::HairCut}}); }

    EarningGenerator& Generator() const { return *salon.machines[0]->earningGenerator; }
    static PlayerLevelManager& PlayerLevel() { return *PlayerLevelManager::Instance(); }

    /// Throws that many bills, a care's worth at a time, and lets them land.
    void Throw(int bills) {
        // The last throw takes what remains: 30 bills would go as 12, 12 and 6.
        for (int thrown = 0; thrown < bills; thrown += kBillsOfACare) {
            Generator().ScatterMoney(std::min(kBillsOfACare, bills - thrown));
            RunFor(1.5s);
        }
    }
    /// Walks over the bills until none is left, and answers whether that was done in time.
    [[nodiscard]] bool PickUpAll() {
        while (const auto bill = FindComponent<Money>()) {
            // The limit applies to the clock itself and not to the time since the call, so the
            // time spent on throwing counts too.
            if (Time::Now() > kLongestPickUp) {
                return false;
            }
            StandIn(bill, 1s);
        }
        return true;
    }

    static constexpr int kBillsOfACare = 12;
    static constexpr float kLongestPickUp = 600;
};

TEST_F(EarningsTest, BillsLieUntilPickedUpAndAreCreditedWhenTheyReachTheIcon) {
    Generator().moneyForceDirection = ForceDirect::X;
    Generator().ScatterMoney(7);
    RunFor(3s);
    const auto bills = FindComponents<Money>();
    ASSERT_EQ(bills.size(), 7u);
    EXPECT_EQ(Dollars(), 0);

    Vec3 arrival;
    const auto wallet = CurrencyManager::Instance();
    // Notes where the first bill is whenever the balance changes. The run below stops once that
    // bill is gone, so the last note should lie within 2 pixels of the icon.
    wallet->OnCurrencyChange.Connect(
        wallet, [&] { arrival = Camera::Main()->WorldToScreenPoint(bills.front()->GetTransform().Position()); });
    StandIn(bills.front(), 0.2s);
    // The bill is still on its way after 0.2 s, so nothing has been credited yet.
    EXPECT_EQ(Dollars(), 0);
    ASSERT_TRUE(RunUntil([&] { return !bills.front()->GetObject().IsActive(); }));
    EXPECT_LT(Length(Vec2{arrival - wallet->GetCurrencyPoint(CurrencyType::Dollar)->Position()}), 2);

    while (const auto bill = FindComponent<Money>()) {
        ASSERT_LT(Time::Now(), 60);
        StandIn(bill, 1s);
    }
    EXPECT_EQ(wallet->GetCurrencyStat(CurrencyType::Dollar)->currencyText->Text(), "35");
    RebootAfterKill();
    EXPECT_EQ(Dollars(), 35);
}

TEST_F(EarningsTest, AFullHeapStaysItsSizeAndPaysFiveDollarsForEveryBillThrownOntoIt) {
    // 25 throws of 12 bills. Those that find the heap full add their worth to a bill that already
    // lies there, so about 40 to 64 bills carry the 300 * 5 = 1500 dollars.
    Throw(300);
    const std::size_t lying = FindComponents<Money>().size();
    EXPECT_LE(lying, 64u);
    EXPECT_GE(lying, 40u);
    EXPECT_EQ(Dollars(), 0);

    ASSERT_TRUE(PickUpAll());
    RunFor(1s);
    EXPECT_EQ(Dollars(), 1500);
    EXPECT_EQ(CurrencyManager::Instance()->GetCurrencyStat(CurrencyType::Dollar)->currencyText->Text(), "1500");

    // The bills come back from the pool worth five dollars each, whatever the one on top had carried.
    Throw(24);
    ASSERT_TRUE(PickUpAll());
    RunFor(1s);
    // 1500 + 24 * 5 = 1620. A bill that kept its collected worth in the pool would push the sum
    // higher.
    EXPECT_EQ(Dollars(), 1620);
}

TEST_F(EarningsTest, BillsThatLandOnAFullHeapWhileThePlayerTakesItAreEachPaidOnce) {
    Throw(120);
    const auto heap = FindComponent<Money>();
    StandIn(heap, 0.1s);
    // Ten more throws land while the player is taking the heap, so bills may join others that are
    // just being picked up. In the end 120 + 120 bills have to pay 1200 dollars.
    for (int i = 0; i < 10; ++i) {
        Generator().ScatterMoney(kBillsOfACare);
        RunFor(0.3s);
    }
    StepAway();
    RunFor(2s);
    ASSERT_TRUE(PickUpAll());
    RunFor(1s);
    EXPECT_EQ(Dollars(), 5 * (120 + 10 * kBillsOfACare));
}

TEST_F(EarningsTest, OnAFullDiskBillsAreCreditedAndPooledAndKeptOnceThereIsRoom) {
    const auto full = FullDisk::Install();
    *full = true;
    Generator().moneyForceDirection = ForceDirect::X;
    Generator().ScatterMoney(7);
    RunFor(3s);
    while (const auto bill = FindComponent<Money>()) {
        ASSERT_LT(Time::Now(), 60);
        StandIn(bill, 1s);
    }
    EXPECT_EQ(Dollars(), 35);
    EXPECT_EQ(GetApp().ExceptionCount(), 0);
    // Several bills are credited while the disk is full, yet the failure is logged once and no
    // exception gets out.
    EXPECT_EQ(TakeLogged("Could not save"), 1);

    *full = false;
    // Gives the store time to try again. The kill follows at once, so the 35 dollars can come back
    // only if that later attempt wrote them.
    RunFor(1.1s);
    RebootAfterKill();
    EXPECT_EQ(Dollars(), 35);
}

TEST_F(EarningsTest, ABillThatLandsOnThePlayerIsTakenOnlyOnceItHasSettled) {
    StandIn(Generator(), 0.1s);
    Generator().ScatterMoney(1);
    const auto bill = FindComponent<Money>();
    RunFor(0.7s);
    // A bill gets a parent when it is taken; having none means that it still lies free, although
    // the player stands right on it.
    EXPECT_FALSE(bill->GetTransform().Parent());
    RunFor(1s);
    EXPECT_EQ(Dollars(), 5);
}

TEST_F(EarningsTest, ABillBackFromAFullHeapWaitsAfreshBeforeItCanBeTaken) {
    Generator().ScatterMoney(2);
    const auto bills = FindComponents<Money>();
    ASSERT_EQ(bills.size(), 2u);
    StandIn(Generator(), 0.4s);
    // Merges the second bill into the first, which is then worth 5 + 5 = 10, and sends the second
    // one back to the pool.
    bills[1]->JoinHeap(bills[0]->GetComponent<HeapSettling>());
    EXPECT_EQ(bills[0]->revenue, 10);

    Generator().ScatterMoney(1);
    // Makes sure that the pool handed out the same bill again; otherwise the checks below would
    // say nothing about reuse.
    ASSERT_TRUE(bills[1]->GetObject().IsActive());
    EXPECT_EQ(bills[1]->revenue, 5);
    // Had the wait gone on from the first throw, the 0.4 s spent before would count as well, and
    // the bill could be taken by now.
    RunFor(0.6s);
    EXPECT_FALSE(bills[1]->GetTransform().Parent());
    RunFor(1s);
    EXPECT_EQ(Dollars(), 15);
}

TEST_F(EarningsTest, TheDeskCountsWhatItCannotShowAndPaysItAllOutOnce) {
    const int shown = salon.starDesk->maxStarAmount;
    for (int i = 0; i < shown + 2; ++i) {
        salon.starDesk->AddStar(kZero, 3);
    }
    RebootAfterKill();
    EXPECT_EQ(salon.starDesk->GetStarAmount(), shown);
    EXPECT_TRUE(salon.starDesk->arrow->IsActive());

    WalkTo(salon.starDesk->waitingPoint);
    // On arrival two stars are credited, as many as the desk could not show. The others follow
    // while things settle.
    EXPECT_EQ(PlayerLevel().GetStarAmount(), 2);
    Settle();
    // A level takes 20 stars, so level 1 with 6 stars stands for 26.
    EXPECT_EQ(PlayerLevel().GetLevel() * 20 + PlayerLevel().GetStarAmount(), shown + 2);
    EXPECT_FALSE(salon.starDesk->arrow->IsActive());
    // The default of -1 tells a saved 0 from a key that was not written.
    EXPECT_EQ(Saves().Load("star_amount_key", -1), 0);
}

TEST_F(EarningsTest, OneLevelIsGainedAtATimeAndAnnouncedWhenItsAnimationEnds) {
    std::vector<int> announced;
    Listen(salon.player->GetObject(), SalonChannels::PlayerLevelUp()).Connect(salon.player, [&](int level) {
        announced.push_back(level);
    });

    // Of 45 stars the first level takes 20, which leaves 25 of 20 at once, while the level text
    // waits for the animation. One more star makes 26, and the second level leaves 6.
    PlayerLevel().AddStarPoint(45);
    EXPECT_EQ(HudPanel().starRangeText->Text(), "25/20");
    EXPECT_EQ(HudPanel().playerLevelText->Text(), "1");
    EXPECT_TRUE(WasReported("stage_1:lvl_1:level:star:complete"));
    RunFor(1s);
    EXPECT_EQ(HudPanel().playerLevelText->Text(), "2");
    EXPECT_TRUE(announced.empty());

    RunFor(2s);
    PlayerLevel().AddStarPoint();
    RunFor(3s);
    // Levels are counted from 0 here but from 1 on the HUD, so the announced 2 is shown as "3".
    EXPECT_EQ(announced, (std::vector{1, 2}));
    RebootAfterKill();
    EXPECT_EQ(HudPanel().playerLevelText->Text(), "3");
    EXPECT_EQ(HudPanel().starRangeText->Text(), "6/20");
}

TEST_F(EarningsTest, ACurrencyWithoutARecordIsReportedAndCountsAsNothing) {
    CurrencyManager::Instance()->AddAmount(CurrencyType::Diamond, 5);
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount(CurrencyType::Diamond), 0);
    // Adding and reading each log the missing record once.
    EXPECT_EQ(TakeLogged("Target Currency Stat is null : Diamond"), 2);
}

TEST_F(EarningsTest, TheSpreadOfBillsRepeatsFromTheFourthOn) {
    const auto bill = PoolManager::Instance()->GetItem<Money>(DefaultKeys::MoneyPoolIndex);
    // The slope of a throw, sideways over upward speed, is bounded per index. The largest of 200
    // throws has to lie within a quarter of the bound; these ranges don't overlap, so mixed-up
    // indices fail.
    for (const auto [index, halfWidth] : {std::pair{3, 0.5f}, {4, 1.f}, {5, 0.25f}}) {
        float widest = 0;
        for (int i = 0; i < 200; ++i) {
            bill->Scatter(ForceDirect::X, index);
            widest = std::max(widest, std::abs(bill->rb->Velocity().x) / bill->rb->Velocity().y);
        }
        EXPECT_NEAR(widest, halfWidth, halfWidth / 4) << index;
    }
}

} // namespace
} // namespace Game::Orchidia
