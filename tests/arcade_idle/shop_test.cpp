/*
 * Checks the shop rows for hiring, character upgrades and building upgrades against the inventory.
 * AddRow builds a row with its texts, images and buttons, and the tests then earn money, tap or
 * call the click handlers, and compare the labels with what IdleInventory holds. Money reaches a
 * row through the currency event, so a row built earlier follows later earnings.
 */
#include "arcade_idle/shop/building_upgrade_view.h"
#include "arcade_idle/shop/character_hire_view.h"
#include "arcade_idle/shop/character_upgrade_view.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "tests/arcade_idle/inventory_fixture.h"
#include "tests/support/ui_checks.h"

namespace Testing {
namespace {

constexpr auto kSpeed = CharacterUpgradeType::MovementSpeed;

class ShopTest : public InventoryFixture {
protected:
    // Works for any row type that has these members and handlers; the item's type is read from the
    // row itself. The item is set before the widgets, and the buttons and the currency event are
    // connected by hand.
    template <class Row>
    static Ref<Row> AddRow(const decltype(Row::item)& item) {
        Ref<Row> row;
        Build([&](Object& root) {
            Object& page = AddOverlayCanvas(root, "Shop", 100)->GetObject();
            row = page.AddComponent<Row>();
            row->item = item;
            row->titleText = AddText(page, "Title");
            row->priceText = AddText(page, "Price");
            row->badgeText = AddText(page, "Badge");
            row->progressImage = AddShape(page, "Progress", Region::Centered({10, 10}), kWhite);
            row->unavailableImage = AddShape(page, "Lock", Region::Centered({10, 10}), kWhite);
            row->buyButton = AddButton(page, "Buy", {-100, 100});
            row->rewardButton = AddButton(page, "Reward", {100, 100});
            // The template keyword is needed because the button's type depends on Row; without it
            // the parser would read the angle bracket as less-than.
            row->buyButton->template GetComponent<Button>()->onClick.Connect(row, &Row::BuyButtonClick);
            row->rewardButton->template GetComponent<Button>()->onClick.Connect(row, &Row::RewardButtonClick);
            Bind(IdleInventory::Events()->onCurrencyChange, row, &Row::OnCurrencyChange);
        });
        return row;
    }

    Ref<CharacterHireView> AddHireRow() const { return AddRow<CharacterHireView>({{.title = "Porter"}, porter}); }
};

TEST_F(ShopTest, AHireRowSellsWorkersForMoneyOrRewardsUntilAllAreHired) {
    // One short of the price of 100, so the button is off and even a direct call to the handler
    // must buy nothing. The later 6 make 105, and the first hire leaves 5.
    IdleInventory::EarnMoney(99);
    const auto row = AddHireRow();
    int purchases = 0;
    row->onBuyComplete.Connect(row, [&] { ++purchases; });
    EXPECT_EQ(row->titleText->Text(), "Porter");
    EXPECT_EQ(row->priceText->Text(), "$100");
    EXPECT_FALSE(row->buyButton->GetIsEnabled());
    row->BuyButtonClick();

    IdleInventory::EarnMoney(6);
    RunFrames();
    Tap(host, row->buyButton);
    EXPECT_EQ(row->priceText->Text(), "$150");
    Tap(host, row->rewardButton);
    Tap(host, row->rewardButton);
    // One paid hire and two rewarded ones reach the limit of 3, so this extra call must change
    // nothing. onBuyComplete is counted once, for the paid hire.
    row->RewardButtonClick();
    RunFor(0.3s);

    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(IdleInventory::TotalMoney(), 5);
    EXPECT_EQ(IdleInventory::GetCharacterData(porter)->buyCount, 3);
    EXPECT_EQ(row->priceText->Text(), "MAX");
    EXPECT_EQ(row->progressImage->fillAmount, 1);
    EXPECT_FALSE(row->rewardButton->GetIsEnabled());
}

TEST_F(ShopTest, AWorkerThatIsNewerThanTheSavedGameCanBeHired) {
    // The saved characters are an empty object, so the porter has no record until the rewarded
    // hire creates one with a buyCount of 1.
    Store("Characters", IdleInventory::FileCharactersPath(), "{}");
    Reboot();
    ASSERT_EQ(IdleInventory::GetCharacterData(porter), nullptr);
    AddHireRow()->RewardButtonClick();
    EXPECT_EQ(IdleInventory::GetCharacterData(porter)->buyCount, 1);
}

TEST_F(ShopTest, AnUpgradeRowLevelsItsCharacterAndTheMutualOnes) {
    you->mutualItems = {porter};
    // The first level costs 10 of the 15. The next costs 20, more than the 5 left, so the buy
    // button goes off and only the reward can finish the track of two levels.
    IdleInventory::EarnMoney(15);
    const auto row = AddRow<CharacterUpgradeView>({{{}, you}, kSpeed});
    EXPECT_FALSE(row->unavailableImage->GetObject().IsActive());
    RunFrames();
    Tap(host, row->buyButton);
    RunFor(0.3s);
    EXPECT_EQ(row->progressImage->fillAmount, 0.5f);
    EXPECT_EQ(row->priceText->Text(), "$20");
    EXPECT_EQ(row->badgeText->Text(), "2");
    EXPECT_FALSE(row->buyButton->GetIsEnabled());

    Tap(host, row->rewardButton);
    EXPECT_EQ(row->priceText->Text(), "MAX");
    // The restart shows that money and both characters' speeds were stored, not just held by the
    // row.
    RebootAfterKill();
    EXPECT_EQ(IdleInventory::TotalMoney(), 5);
    EXPECT_EQ(IdleInventory::GetCharacterData(you)->movementSpeed, 8);
    EXPECT_EQ(IdleInventory::GetCharacterData(porter)->movementSpeed, 8);
}

TEST_F(ShopTest, RowsForWhatIsNotOwnedOrNotConfigured) {
    EXPECT_TRUE(AddRow<CharacterUpgradeView>({{{}, porter}, kSpeed})->unavailableImage->GetObject().IsActive());

    // The porter has no track for this upgrade type, so both clicks must pass harmlessly and there
    // is nothing to view.
    const auto trackless = AddRow<CharacterUpgradeView>({{{}, porter}, CharacterUpgradeType::StackDuration});
    trackless->BuyButtonClick();
    trackless->RewardButtonClick();
    EXPECT_FALSE(trackless->ViewItem());

    AddRow<CharacterHireView>({});
    EXPECT_EQ(TakeLogged("Idle item must be selected."), 1);
}

TEST_F(ShopTest, ABuildingRowShowsTheNextLevelButSellsNothing) {
    IdleInventory::EarnMoney(50);
    const auto row = AddRow<BuildingUpgradeView>({{{}, mill}, BuildingUpgradeType::ProduceDuration});
    EXPECT_EQ(row->priceText->Text(), "$0");

    IdleInventory::SaveData(std::make_shared<BuildingPersistData>(mill), "mill");
    // A purchase of another item leaves the row as it was; only the one for the mill makes it read
    // the new data and show $10.
    row->OnIdleItemBuy(porter);
    EXPECT_EQ(row->priceText->Text(), "$0");
    row->OnIdleItemBuy(mill);
    // The 50 in hand would cover the price of 10, yet the row stays locked and no money is spent.
    row->BuyButtonClick();
    EXPECT_EQ(row->priceText->Text(), "$10");
    EXPECT_TRUE(row->unavailableImage->GetObject().IsActive());
    EXPECT_EQ(IdleInventory::TotalMoney(), 50);
}

} // namespace
} // namespace Testing
