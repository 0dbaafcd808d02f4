/*
 * Buys upgrades for the player and the workers in the pop-up that the HUD button opens. Each test
 * chooses the number of workers and the balance, taps rows by the end of their path, and compares
 * prices, levels and speeds afterwards. Rows swap their Buy button for a gate or a maximum mark,
 * so which child is shown tells the state of the row.
 */
#include "salon/economy/currency_manager.h"
#include "salon/ui/salon_hud.h"
#include "salon/ui/upgrade_section_button.h"
#include "salon/workers/worker_manager.h"
#include "tests/salon/economy/economy_fixture.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

class CharacterUpgradeTest : public EconomyTest {
protected:
    void OpenPopUp(int workers, int dollars) {
        Open({.machines = {CareType::HairCut}, .workers = workers});
        SetDollars(dollars);
        RunFor(1s);
        Tap(HudPanel().upgradeButton);
        RunFor(1s);
    }

    // The row has to be on the open page, because Shown skips inactive objects and its result is
    // dereferenced here.
    static UpgradeSectionButton& Row(std::string_view path) {
        return *Shown(path)->GetComponent<UpgradeSectionButton>();
    }
};

TEST_F(CharacterUpgradeTest, AStatIsSoldForExactlyItsPriceAndItsNextLevelWaitsForThePlayers) {
    // One dollar short: the first tap must change nothing. The dollar added below makes the
    // balance equal to the price, which has to be enough and leaves 0.
    OpenPopUp(0, kTestPrice - 1);
    Tap(Shown("PlayerPage/Speed/Buy"));
    EXPECT_EQ(salon.player->speed, kTestPlayerSpeed);

    CurrencyManager::Instance()->AddAmount(CurrencyType::Dollar, 1);
    Tap(Shown("PlayerPage/Speed/Buy"));
    EXPECT_EQ(salon.player->speed, kTestPlayerSpeed + 1);
    EXPECT_EQ(Dollars(), 0);
    EXPECT_TRUE(WasReported("stage_1:player_walk_speed_1:upgrade:dollar:buy"));
    EXPECT_FALSE(Shown("PlayerPage/Speed/Buy"));
    EXPECT_TRUE(Shown("PlayerPage/Speed/Gate"));
    EXPECT_EQ(Row("PlayerPage/Speed").reachPlayerLevelText->Text(), "2");
    EXPECT_FALSE(Row("PlayerPage/Capacity").claimButton->interactable);

    Tap(Shown("Card/Close"));
    RunFor(0.5s);
    EXPECT_FALSE(Shown("PlayerPage"));
}

TEST_F(CharacterUpgradeTest, TheWorkersPageIsLockedUntilThereIsOne) {
    OpenPopUp(0, 100);
    Tap(Shown("WorkerTab"));
    EXPECT_TRUE(Shown("WorkerTab/Lock"));
    EXPECT_FALSE(Shown("WorkerPage"));

    // The worker joins while the pop-up is open, so the tab has to unlock without the pop-up being
    // opened anew.
    WorkerManager::Instance()->AddWorkerToSalon(true);
    Tap(Shown("WorkerTab"));
    EXPECT_FALSE(Shown("WorkerTab/Lock"));
    EXPECT_FALSE(Shown("PlayerPage"));
    EXPECT_EQ(Row("WorkerPage/Speed").priceText->Text(), std::to_string(kTestPrice));
}

TEST_F(CharacterUpgradeTest, WorkersAreHiredUpToTheLastPriceAndShareOnePurchasedLevel) {
    OpenPopUp(2, 100);
    Tap(Shown("WorkerTab"));
    Tap(Shown("WorkerPage/Hire/Buy"));
    Tap(Shown("WorkerPage/Hire/Buy"));
    // Two workers from the start and two hired make 4. Both hires together cost 50 of the 100
    // dollars, and after the second the row offers no further one.
    EXPECT_EQ(Workers().size(), 4u);
    EXPECT_EQ(Dollars(), 50);
    EXPECT_TRUE(Shown("WorkerPage/Hire/Max"));
    EXPECT_FALSE(Shown("WorkerPage/Hire/Buy"));

    const float speed = Workers().back()->agent->speed;
    Tap(Shown("WorkerPage/Speed/Buy"));
    // One saved level serves all workers, so the one at the end of the list is faster by 1 without
    // a purchase of its own.
    EXPECT_EQ(Saves().Load("workerMovementSpeed", 0), 1);
    EXPECT_EQ(Workers().back()->agent->speed, speed + 1);
}

} // namespace
} // namespace Game::Orchidia
