/*
 * Checks the tables that prices, levels and areas are read from: what they answer past their last
 * row, how an upgrade level is saved, and which JSON they refuse. TwoRows gives the upgrade tests
 * a table small enough to work out by hand. The saved level is tested across a restart, with new
 * item objects on the other side.
 */
#include "engine/json/records.h"
#include "engine/storage/save_store.h"
#include "salon/areas/area_item.h"
#include "salon/characters/character_item.h"
#include "salon/economy/player_level_item.h"
#include "salon/upgrades/character_upgrade_item.h"
#include "tests/support/app_test.h"

namespace Game::Orchidia {
namespace {

using TablesTest = Testing::AppTest;

UpgradeValue TwoRows() {
    return {
        {{.requiredPlayerLevel = 1, .value = 1, .cost = 10}, {.requiredPlayerLevel = 4, .value = 1.5f, .cost = 25}}};
}

TEST_F(TablesTest, AnUpgradeTableGoesOnWithItsLastStepAndWithoutALevelGate) {
    // Past the end the last step repeats: 1.5 - 1 = 0.5 in value and 25 - 10 = 15 in cost. Index 4
    // is three steps beyond the last row, so 1.5 + 3 * 0.5 = 3 and 25 + 3 * 15 = 70.
    const struct {
        int index;
        float value;
        int cost;
        int playerLevel;
    } rows[] = {{0, 1, 10, 1}, {1, 1.5f, 25, 4}, {2, 2, 40, 0}, {4, 3, 70, 0}};

    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(TwoRows().GetValue(row.index), row.value);
        EXPECT_EQ(TwoRows().GetCost(row.index), row.cost);
        EXPECT_EQ(TwoRows().GetRequiredPlayerLevel(row.index), row.playerLevel);
    }
    // Going on by 15 a step would give about 15 billion here, far more than a 32-bit int holds.
    EXPECT_GT(TwoRows().GetCost(1'000'000'000), 0) << "a price never wraps round into a gift";
}

TEST_F(TablesTest, TheLastPlayerLevelRepeats) {
    const PlayerLevelItem table{{{"1", 0}, {"2", 12}, {"3", 20}}};

    // The argument is the current level's index and the answer is the row after it, so 0 gives the
    // 12 stars of level "2".
    EXPECT_EQ(table.GetTargetLevelItem(0).requiredStarAmount, 12);
    EXPECT_EQ(table.GetTargetLevelItem(1).requiredStarAmount, 20);
    EXPECT_EQ(table.GetTargetLevelItem(50).requiredStarAmount, 20);
}

TEST_F(TablesTest, CharactersWithOneIdShareASavedLevel) {
    const CharacterItem worker{.ID = "worker"};
    // The object is a temporary: the level outlives it in the save, under the ID joined with the
    // upgrade type.
    CharacterUpgradeItem(TwoRows(), worker, CharacterUpgradeType::Capacity).IncreaseUpgradeLevel();
    Restart();

    EXPECT_EQ(SaveStore::Current().Load("workerCapacity", 0), 1);
    EXPECT_EQ(CharacterUpgradeItem(TwoRows(), worker, CharacterUpgradeType::Capacity).GetUpgradeCostValue(), 25);
    EXPECT_EQ(CharacterUpgradeItem(TwoRows(), worker, CharacterUpgradeType::WorkSpeed).GetUpgradeCostValue(), 10);
}

TEST_F(TablesTest, AnAreaIsReadFromJsonAndABadOneIsRefused) {
    const auto item = FromJsonText<UpgradableAreaItem>(R"({"ID": "cut", "initialAreaState": "Locked",
        "upgradeContents": [{"upgradePrice": 90, "upgradeSections": [{"extraCurrencyAmount": 4}, {}, {}]}]})");

    EXPECT_EQ(item.initialAreaState, ImprovableAreaState::Locked);
    EXPECT_EQ(item.GetUpgradeCost(0), 90);
    // There is one entry in upgradeContents, so index 1 has no price and gives -1.
    EXPECT_EQ(item.GetUpgradeCost(1), -1);
    EXPECT_EQ(item.GetUpgradeSectionArr(0).at(0).extraCurrencyAmount, 4);
    EXPECT_THROW(FromJsonText<UpgradableAreaItem>(R"({"purchaseCost": 5})"), JsonError);
    EXPECT_THROW(FromJsonText<UpgradeValue>(R"({"valueList": [{"value": 1}]})"), JsonError);
}

} // namespace
} // namespace Game::Orchidia
