/*
 * Drives the farm game in simulated time and checks what reaches the purse, the hands and the
 * save. The fixture boots the app and ends the onboarding; tests then put goods straight into the
 * player's hands, set the player's position and let time pass so that triggers and timers act.
 * Expected sums come from the loaded table, so they follow its tuning. The last two tests write a
 * broken Farm.json and expect the next boot to throw.
 */
#include <gmock/gmock.h>

#include "apps/idle/idle_app.h"
#include "apps/idle/level/catalogue.h"
#include "apps/idle/level/tables.h"
#include "apps/idle/models/goods.h"
#include "apps/idle/play/market_stall.h"
#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/items/resource_item.h"
#include "arcade_idle/offers/reward_offer.h"
#include "arcade_idle/offers/reward_offer_manager.h"
#include "arcade_idle/offers/reward_popup_zone.h"
#include "arcade_idle/onboarding/onboarding.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "arcade_idle/stacks/trash_ui.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/resource_launcher.h"
#include "arcade_idle/storages/trash_storage.h"
#include "engine/json/json.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/storage/assets.h"
#include "engine/ui/widgets/button.h"
#include "tests/game_support/game_test.h"
#include "tests/support/ui_checks.h"

namespace Testing {

namespace {

using namespace Engine;
using namespace Game::Farm;

/// A farm whose onboarding is over.
class FarmTest : public GameTest {
protected:
    FarmTest() : GameTest(DefineFarm()) {}

    void SetUp() override {
        GameTest::SetUp();
        TouchToStart();
        Onboarding::Instance()->FinishMainOnboardingEditor();
        RunFor(1s);
    }

    // Looked up on every call, so that it finds the player of the present scene; a test must not
    // keep the reference across a reboot.
    static PlayerBrain& Player() { return *FindComponent<PlayerBrain>(); }
    static IdleStack& Hands() { return *Player().Stacker(); }

    void Give(const Template<ResourceItem>& goods, int count) {
        for (int i = 0; i < count; ++i) {
            // ASSERT_TRUE leaves only this helper, so after a refused item the test itself runs on
            // with fewer goods.
            ASSERT_TRUE(Hands().AddOneItem(goods.Instantiate()));
        }
        RunFor(1s);
    }

    void StandAt(const Transform& place, Duration time = 2s) {
        Player().GetTransform().SetPosition(Flat(place.Position()));
        RunFor(time);
    }

    /// Opens the offer's popup by waiting on its spot, and claims it.
    void Claim(RewardOfferType type) {
        const RewardOffer& offer = FindComponent<RewardOfferManager>()->rewardOffers.at(type);
        ASSERT_TRUE(RunUntil([&] { return offer.offerObject->IsActive(); }, 200s));
        StandAt(offer.offerObject->GetTransform());
        EXPECT_TRUE(FitsEveryScreen(host, offer.rewardPopupZone->GetObject()));
        Tap(host, offer.rewardPopupZone->rewardButton->GetComponent<Button>());
        RunFor(3s);
    }
};

TEST_F(FarmTest, SoldSoapIsPaidIntoTheTillAndTheMagnetTakesTheTip) {
    const MarketRow& market = FarmTable::Current().market;
    const auto stall = FindComponent<MarketStall>();
    Give(Catalogue::Current().bar, 1);
    StandAt(stall->counter->trigger->GetTransform(), 1s);
    ASSERT_TRUE(RunUntil([&] { return stall->ItemsSold() == 1; }));
    RunFor(3s);
    // The sale has put just the tip in the purse; the price lies in the till as bills until the
    // player stands there. With a tip of 2 and 3 bills worth 5 each, the total would go from 2 to
    // 17.
    EXPECT_EQ(IdleInventory::TotalMoney(), market.tip);

    StandAt(stall->till->trigger->GetTransform(), 3s);
    EXPECT_EQ(IdleInventory::TotalMoney(), market.tip + market.soapBills * market.billValue);
}

TEST_F(FarmTest, TheCompostAndTheTrashButtonEmptyTheHandsForNothing) {
    Give(Catalogue::Current().bottle, 3);
    Tap(host, "Trash");
    RunFor(1s);
    EXPECT_EQ(Hands().CurrentCapacity(), 0);

    Give(Catalogue::Current().bunch, 3);
    StandAt(FindComponent<TrashStorage>()->trigger->GetTransform());
    EXPECT_EQ(Hands().CurrentCapacity(), 0);
    EXPECT_EQ(TrashUI::Instance()->state, TrashUI::State::Invisible);
    EXPECT_EQ(IdleInventory::TotalMoney(), 0);
}

TEST_F(FarmTest, TheChestPaysOnceAndItsBillsLeaveTheBackWhenSpent) {
    const FarmTable& table = FarmTable::Current();
    const auto purse = Player().GetCharacter()->moneyStacker;
    StandAt(FindComponent<ResourceLauncher>()->storage->trigger->GetTransform(), 5s);
    EXPECT_EQ(IdleInventory::TotalMoney(), table.chestBills * table.market.billValue);
    // Costs exactly two bills, so a chest of 10 bills would leave 8 in the stack.
    IdleInventory::SpendMoney(2 * table.market.billValue);
    EXPECT_EQ(purse->CurrentCapacity(), table.chestBills - 2);

    // The emptied chest must be in the save by now, or it would pay again after the next start.
    RebootAfterKill();
    RunFor(1s);
    EXPECT_TRUE(FindComponent<ResourceLauncher>()->storage->IsEmpty());
}

TEST_F(FarmTest, OffersGrantTheirRewardsAndComeBack) {
    const FarmTable& table = FarmTable::Current();
    Claim(RewardOfferType::MoneyBag);
    EXPECT_EQ(IdleInventory::TotalMoney(), table.moneyBag.amount);

    Claim(RewardOfferType::Hoverboard);
    EXPECT_GT(Player().forwardSpeed, table.player.speed);
    // The amount of this offer is a time in seconds. Claim has already let 3 seconds pass, so the
    // boost is over by the end of this wait.
    RunFor(Duration(table.hoverboard.amount));
    EXPECT_EQ(Player().forwardSpeed, table.player.speed);

    Claim(RewardOfferType::MoneyBag);
    EXPECT_EQ(IdleInventory::TotalMoney(), 2 * table.moneyBag.amount);

    Claim(RewardOfferType::Cashier);
    // Puts a bill in the till without sending the player there, so the money has to come in
    // through the cashier just claimed.
    FindComponent<MarketStall>()->till->AddItem(Catalogue::Current().bill.Instantiate());
    RunFor(2s);
    EXPECT_EQ(IdleInventory::TotalMoney(), 2 * table.moneyBag.amount + table.market.billValue);
}

TEST_F(FarmTest, ATableThatCannotFinishTheOnboardingStopsTheApp) {
    Json table = Json::Parse(Assets::Current().ReadFile("Farm.json"));
    table.Set("startingMoney", 1);
    assets.Write("Farm.json", table.Dump());
    EXPECT_THROW(Reboot(), AssetError);
}

TEST_F(FarmTest, ANumberThatTheFarmCannotHoldStopsTheAppWithItsKey) {
    struct Slip {
        std::string_view right;
        std::string_view wrong;
        std::string complaint;
    };
    // The least startingMoney in the last complaint is the slipped price plus 30: 10000000 + 30.
    // With the shipped price of 20 that gives 50, just what the shipped table holds.
    const Slip slips[] = {
        {R"("capacity": 6,)", R"("capacity": 10000000,)",
         "Farm.json: player.capacity: expected 1 to 100 items, found 10000000"},
        {R"("startingMoney": 50,)", R"("startingMoney": 10000000,)",
         "Farm.json: startingMoney: expected at most 500, one bill for each, found 10000000"},
        {R"("price": 20,)", R"("price": 10000000,)",
         "Farm.json: startingMoney: expected at least 10000030, to finish the onboarding, which sells firstBed.price"},
    };
    // Read before the first Write, so that each pass starts from the shipped text and the slips do
    // not add up.
    const std::string shipped = Assets::Current().ReadFile("Farm.json");
    for (const Slip& slip : slips) {
        std::string text = shipped;
        // The text to replace must match the file to the letter: if find returns npos, replace
        // throws std::out_of_range and the test fails here.
        text.replace(text.find(slip.right), slip.right.size(), slip.wrong);
        assets.Write("Farm.json", text);
        EXPECT_THAT([this] { Reboot(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(slip.complaint)))
            << slip.wrong;
    }
}

} // namespace

} // namespace Testing
