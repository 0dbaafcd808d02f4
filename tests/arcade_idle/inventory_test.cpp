/*
 * Exercises the inventory's money, hires, upgrades and saves through its static calls. Many tests
 * change something, reboot, and then read the values again, which proves what reached the save
 * files. Others write a file with Store or change `configure` before the reboot, to see how
 * loading copes with odd data or a different catalogue. References to items are read from the
 * fixture after a boot, since each boot makes new ones.
 */
#include <climits>

#include "apps/common/shell/channels.h"
#include "engine/storage/save_store.h"
#include "framework/events/event_listener.h"
#include "game_shell/money/game_money.h"
#include "tests/arcade_idle/inventory_fixture.h"

namespace Testing {
namespace {

using InventoryTest = InventoryFixture;
using Inventory = IdleInventory;
constexpr auto kSpeed = CharacterUpgradeType::MovementSpeed;

TEST_F(InventoryTest, SpendingTakesWhatIsThereAndEveryChangeOutlastsAKill) {
    const auto& changes = Hear(Inventory::Events()->onCurrencyChange);
    Inventory::EarnMoney(30);
    EXPECT_EQ(Inventory::SpendMoney(10), 10);
    EXPECT_EQ(Inventory::SpendMoney(-5), 0);
    Inventory::EarnCurrency(7, wood);
    // Four calls, four reports: spending -5 takes nothing but is still announced.
    ASSERT_EQ(changes.size(), 4U);
    EXPECT_EQ(std::any_cast<Ref<Currency>>(changes.front()), money);
    EXPECT_EQ(std::any_cast<Ref<Currency>>(changes.back()), wood);

    RebootAfterKill();
    EXPECT_EQ(Inventory::GetCurrencyAmountBy(wood), 7);
    // 30 - 10 leaves 20, so asking for 50 takes and returns just those 20.
    EXPECT_EQ(Inventory::SpendMoney(50), 20);
    EXPECT_EQ(Inventory::TotalMoney(), 0);
}

TEST_F(InventoryTest, ATotalStopsAtZeroAndAtTheLargestInt) {
    Inventory::EarnMoney(INT_MAX - 1);
    Inventory::EarnMoney(INT_MAX);
    EXPECT_EQ(Inventory::TotalMoney(), INT_MAX);
    // The sign of the amount is ignored, so -7 takes 7 away.
    Inventory::Instance()->RemoveAmount(money, -7);
    EXPECT_EQ(Inventory::TotalMoney(), INT_MAX - 7);
    // INT_MIN has no positive counterpart in an int, so plain negation would overflow. The removal
    // must still end at 0.
    Inventory::Instance()->RemoveAmount(money, INT_MIN);
    EXPECT_EQ(Inventory::TotalMoney(), 0);
}

TEST_F(InventoryTest, TheAmountOfACurrencyThatLeftTheGameIsKeptForItsReturn) {
    Inventory::EarnCurrency(9, wood);
    configure = [this](IdleReferences& references) { references.currencies = {money}; };
    Reboot();
    EXPECT_EQ(Inventory::GetCurrencyAmountBy(wood), 0);
    // Causes a save while wood is not in the catalogue. That save has to carry the 9 wood along,
    // or they would be lost before the currency returns.
    Inventory::EarnMoney(1);

    configure = [](IdleReferences&) {};
    Reboot();
    EXPECT_EQ(Inventory::GetCurrencyAmountBy(wood), 9);
}

TEST_F(InventoryTest, TheShellUsesItsMoneyAndHearsOfChanges) {
    int refreshes = 0;
    Object& ear = Object::Create("Ear");
    Listen(ear, Game::Channels::SetMoney()).Connect(ear, [&] { ++refreshes; });
    Game::GameMoney::Earn(50);
    Game::GameMoney::Spend(20);
    EXPECT_EQ(Inventory::TotalMoney(), 30);
    EXPECT_EQ(Game::GameMoney::Total(), 30);
    EXPECT_EQ(refreshes, 2);

    Inventory::Instance()->OnSceneLoaded(Scenes::Current().Find("Level1"));
    EXPECT_EQ(refreshes, 2);
    // Loading the UI scene sends a refresh, so that a newly loaded counter shows the current
    // total; loading a level does not.
    Inventory::Instance()->OnSceneLoaded(Scenes::Current().Find("GameUI"));
    EXPECT_EQ(refreshes, 3);
}

TEST_F(InventoryTest, HiresAndUpgradesAreRefusedWholeOrSavedWhole) {
    const auto& hires = Hear(Inventory::Events()->onCharacterBuy);
    const auto& upgrades = Hear(Inventory::Events()->onCharacterLevelUpgrade);
    // The 9 coins are too few for either price of 10. The free hire and free upgrade leave them
    // alone, and the paid ones take 4 and 3, which leaves the 2 found after the reboot.
    Inventory::EarnMoney(9);
    EXPECT_FALSE(Inventory::BuyWorker(Inventory::GetCharacterData(porter), 10, false));
    EXPECT_FALSE(Inventory::UpgradeCharacterLevel(you, 10, kSpeed, false));
    EXPECT_TRUE(Inventory::BuyWorker(Inventory::GetCharacterData(porter), 10, true));
    EXPECT_TRUE(Inventory::BuyWorker(Inventory::GetCharacterData(porter), 4, false));
    EXPECT_TRUE(Inventory::UpgradeCharacterLevel(you, 10, kSpeed, true));
    EXPECT_TRUE(Inventory::UpgradeCharacterLevel(you, 3, kSpeed, false));
    // Refused although 2 coins are left, because the player's track has two levels and both are
    // taken. The next line fails because the player has no track of that type.
    EXPECT_FALSE(Inventory::UpgradeCharacterLevel(you, 1, kSpeed, false));
    EXPECT_FALSE(Inventory::UpgradeCharacterLevel(you, 1, CharacterUpgradeType::StackDuration, false));
    ASSERT_EQ(hires.size(), 2U);
    EXPECT_EQ(std::any_cast<Ref<CharacterItem>>(hires.back()), porter);
    ASSERT_EQ(upgrades.size(), 2U);
    EXPECT_EQ(std::any_cast<Ref<CharacterItem>>(upgrades.back()), you);

    RebootAfterKill();
    EXPECT_EQ(Inventory::TotalMoney(), 2);
    EXPECT_EQ(Inventory::GetCharacterData(porter)->buyCount, 2);
    EXPECT_EQ(Inventory::GetCharacterData(you)->buyCount, 1);
    EXPECT_EQ(Inventory::GetCharacterData(you)->movementSpeed, 8);
}

TEST_F(InventoryTest, AFileThatMakesNoSenseCostsNothingOfTheOthers) {
    Inventory::BuyWorker(Inventory::GetCharacterData(porter), 0, true);
    // Store parses the text itself, so it must be valid JSON; what is wrong is its shape. The hire
    // above is kept in the characters file and must survive both failures.
    Store("Inventory", Inventory::FileInventoryPath(), R"({"currencies": {"money": "lots"}})");
    Store("Buildings", Inventory::FileBuildingsPath(), "[1, 2]");
    Reboot();

    EXPECT_EQ(TakeLogged("Loading the inventory failed"), 1);
    EXPECT_EQ(TakeLogged("Loading the buildings failed"), 1);
    EXPECT_EQ(Inventory::TotalMoney(), 0);
    EXPECT_EQ(Inventory::GetCharacterData(porter)->buyCount, 1);
    EXPECT_EQ(Inventory::GetCharacterData(porter)->Price(), 150);
}

TEST_F(InventoryTest, SavedValuesOutOfRangeAreMendedAndAnUnreadableRecordStartsAnew) {
    Store("Inventory", Inventory::FileInventoryPath(), R"({"currencies": {"money": -40}})");
    // The null record fails alone and the player starts anew, while the unknown "ghost" is kept
    // without an item. For the porter, a count of 2,000,000,000 is cut to the 3 on offer, a
    // capacity of -3 becomes 10, and level 99 becomes 2, the length of its track.
    Store("Characters", Inventory::FileCharactersPath(), R"({
        "you": null,
        "ghost": {"buyCount": 2},
        "porter": {"buyCount": 2000000000, "totalCount": -1, "collectCapacity": -3,
                   "upgrades": {"MovementSpeed": {"level": 99}, "Unknown": {"level": -2}}}})");
    // The key wins over the stored id. A paid amount of -2147483648 must count as nothing paid,
    // leaving 100 to pay; subtracting it directly from 100 would overflow an int.
    Store("Buildings", Inventory::FileBuildingsPath(), R"({
        "mill": {"id": "other", "cost": {"paidAmount": -2147483648}, "produceDuration": -1,
                 "upgrades": {"ProduceDuration": {"level": -5}}}})");
    Reboot();

    EXPECT_EQ(Inventory::TotalMoney(), 0);
    EXPECT_EQ(TakeLogged("\"you\" failed"), 1);
    EXPECT_EQ(Inventory::GetCharacterData(you)->buyCount, 1);
    EXPECT_FALSE(Inventory::Characters().at("ghost")->Item());
    const auto worker = Inventory::GetCharacterData(porter);
    EXPECT_EQ(worker->buyCount, 3);
    EXPECT_EQ(worker->collectCapacity, 10);
    EXPECT_EQ(worker->GetUpgradeBy(kSpeed)->level, 2);
    const auto building = Inventory::GetBuildingData(mill);
    EXPECT_EQ(building->id, "mill");
    EXPECT_EQ(building->cost.RemainingAmount(), 100);
    EXPECT_EQ(building->produceDuration, 1);
    EXPECT_EQ(building->GetUpgradeBy(BuildingUpgradeType::ProduceDuration)->level, 0);
}

/// An Idle game that has built no inventory.
class BareInventoryTest : public GameTest {
protected:
    BareInventoryTest() : GameTest(Game::GameType::Idle) {}
};

TEST_F(BareInventoryTest, OneMadeOnDemandHasAnEmptyConfigurationAndNoMoney) {
    // The first call creates the inventory, as this fixture gives its base class no hook to build
    // one.
    EXPECT_EQ(Inventory::TotalMoney(), 0);
    EXPECT_TRUE(Inventory::Instance()->GetComponent<IdleReferences>());
    EXPECT_TRUE(Inventory::Characters().empty());

    // Nobody has given it the events to report with.
    RunFrames(2);
    EXPECT_EQ(TakeLogged("Reporting the inventory ready failed"), 1);
    EXPECT_EQ(Inventory::SpendMoney(5), 0);
}

} // namespace
} // namespace Testing
