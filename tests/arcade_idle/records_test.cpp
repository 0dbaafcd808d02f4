/*
 * Checks how saved records, changed game data and remote terms are combined into the prices and
 * levels a player gets. Tests edit the shared mill and porter items or the remote configuration in
 * place, then build a record directly or reboot so that the load does it. The merges work level by
 * level and stop at the first entry that makes no sense, keeping what was merged before it. Most
 * results are read as pairs of price and value from an upgrade track.
 */
#include <gmock/gmock.h>

#include "framework/remote_config/remote_config_data.h"
#include "tests/arcade_idle/inventory_fixture.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using Property = IdleRemotePropertyType;
constexpr auto kDuration = BuildingUpgradeType::ProduceDuration;

class RecordsTest : public InventoryFixture {
protected:
    // Hands out the live configuration, so what a test writes here is what the next merge or load
    // reads.
    static RemoteConfig& Remote() { return RemoteConfigData::Current().configs; }

    static std::vector<std::pair<int, float>> LevelsOf(const IdleLevelUpgrade* track) {
        std::vector<std::pair<int, float>> levels;
        for (const IdleUpgradeSlot& slot : track->list) {
            levels.emplace_back(slot.cost.amount, slot.value);
        }
        return levels;
    }
};

TEST_F(RecordsTest, ANewVersionChangesPricesAndAddsLevelsButKeepsWhatWasSaved) {
    auto record = std::make_shared<BuildingPersistData>(true, false, mill);
    record->cost.paidAmount = 40;
    record->UpgradeLevel(kDuration);
    IdleInventory::SaveData(record, "mill");

    // Runs during the reboot, before the records are loaded, and so acts as a new version of the
    // game data.
    configure = [this](IdleReferences&) {
        mill->cost.amount = 70;
        mill->upgrades[kDuration] = Track({{1, 9}, {2, 9}, {3, 9}, {4, 0.1f}});
        mill->upgrades[BuildingUpgradeType::InputCapacity] = Track({{1, 9}});
    };
    Reboot();
    record = IdleInventory::GetBuildingData(mill);
    EXPECT_TRUE(record->available);
    // The price is the new 70, but the 40 already paid still count, so 30 remain.
    EXPECT_EQ(record->cost.ToString(), "currency: Paid 40 in amount of 70, remaining 30");
    EXPECT_EQ(record->produceDuration, 0.5f);
    EXPECT_EQ(record->GetUpgradeBy(kDuration)->level, 1);
    // Levels that were saved take the new price and keep their old value, so the 9s do not show
    // up. The fourth level is new and comes in whole.
    EXPECT_EQ(LevelsOf(record->GetUpgradeBy(kDuration)),
              (std::vector<std::pair<int, float>>{{1, 0.5f}, {2, 0.4f}, {3, 0.2f}, {4, 0.1f}}));
    // A track that the saved record did not have is not added.
    EXPECT_EQ(record->GetUpgradeBy(BuildingUpgradeType::InputCapacity), nullptr);
    EXPECT_THROW(record->SetItem({}), std::invalid_argument);
}

TEST_F(RecordsTest, EachTrackSetsItsOwnStat) {
    // Replacing the whole map removes the duration track, so that upgrade fails and the duration
    // stays at 1. The other tracks have one level, so their second upgrade fails.
    mill->upgrades = {{BuildingUpgradeType::InputCapacity, Track({{0, 7.9f}})},
                      {BuildingUpgradeType::OutputCapacity, Track({{0, 8}})}};
    BuildingPersistData building(mill);
    for (const auto& [type, name] : Enumerators<BuildingUpgradeType>()) {
        EXPECT_EQ(building.UpgradeLevel(type).ok, type != kDuration);
        EXPECT_FALSE(building.UpgradeLevel(type).ok);
    }
    // Capacities are whole numbers and lose their fraction: 7.9 becomes 7.
    EXPECT_EQ(std::tuple(building.inputCapacity, building.outputCapacity, building.produceDuration),
              std::tuple(7, 8, 1));

    porter->upgrades[CharacterUpgradeType::CollectCapacity] = Track({{0, 12.5f}});
    porter->upgrades[CharacterUpgradeType::StackDuration] = Track({{0, 0.25f}});
    CharacterPersistData worker(porter);
    for (const auto& [type, name] : Enumerators<CharacterUpgradeType>()) {
        worker.UpgradeLevel(type);
    }
    EXPECT_EQ(std::tuple(worker.collectCapacity, worker.movementSpeed, worker.stackDuration), std::tuple(12, 7, 0.25f));
}

TEST_F(RecordsTest, RemoteLevelsOverrideAppendOrAreSkippedUntilOneMakesNoSense) {
    // The mill has no such track, so these entries build it in the order given. Level 5 comes
    // first and level 2 second.
    Remote().buildings["mill"][Property::OutputCapacity] = {{5, {.cost = 50}},
                                                            {2, {.cost = 3, .costType = CostType::Rewarded}}};
    // Level 1 overrides a price and keeps its value, level 4 is appended as the next one, and
    // level 6 is skipped because 5 would be next. Level 0 ends the merge, so the price of 22 for
    // level 2 is never applied and stays at 20.
    Remote().buildings["mill"][Property::ProduceDuration] = {
        {1, {.cost = 11}}, {4, {.cost = 44, .value = 0.1f}}, {6, {.cost = 66}}, {0, {}}, {2, {.cost = 22}}};
    const auto record = std::make_shared<BuildingPersistData>(mill);
    IdleInventory::CombineBuildingRemoteConfigs(record);

    EXPECT_EQ(TakeLogged("There is no level 0"), 1);
    EXPECT_EQ(LevelsOf(record->GetUpgradeBy(kDuration)),
              (std::vector<std::pair<int, float>>{{11, 0.5f}, {20, 0.4f}, {30, 0.2f}, {44, 0.1f}}));
    const auto& added = record->GetUpgradeBy(BuildingUpgradeType::OutputCapacity)->list;
    ASSERT_EQ(added.size(), 2U);
    // A plain cost can be paid either way and has no reward amount. For a rewarded level the
    // number goes into the reward amount instead.
    EXPECT_EQ(std::tuple(added[0].cost.costType, added[0].cost.amount, added[0].cost.rewardAmount),
              std::tuple(CostType::Both, 50, 0));
    EXPECT_EQ(added[1].cost.rewardAmount, 3);
    EXPECT_EQ(added[1].cost.currency, money);
}

TEST_F(RecordsTest, TheMergeTakesTheRemotePropertiesInTheirOwnOrderAndStopsAtOneOfTheOtherKind) {
    Remote().buildings["mill"][Property::ProduceDuration] = {{1, {.cost = 11}}};
    // Hire belongs to characters, so a building cannot take it. The duration before it stays
    // merged, and the input capacity after it is not reached.
    Remote().buildings["mill"][Property::Hire] = {{1, {.cost = 22}}};
    Remote().buildings["mill"][Property::InputCapacity] = {{1, {.cost = 33}}};
    const auto record = std::make_shared<BuildingPersistData>(mill);
    IdleInventory::CombineBuildingRemoteConfigs(record);

    EXPECT_EQ(TakeLogged("The remote merge of a building failed: propertyType"), 1);
    EXPECT_EQ(record->GetUpgradeBy(kDuration)->list.at(0).cost.amount, 11);
    EXPECT_EQ(record->GetUpgradeBy(BuildingUpgradeType::InputCapacity), nullptr);
}

TEST_F(RecordsTest, TheLoadMergesRemoteTracksAndHandsThemToMutualCharacters) {
    configure = [this](IdleReferences&) {
        // You shares the upgrades of the porter, so remote levels for the porter have to arrive in
        // your record as well. No test call merges them; the load does.
        porter->mutualItems = {you};
        Remote().characters["porter"][Property::Capacity] = {{1, {.cost = 5, .value = 15}}};
    };
    Reboot();
    EXPECT_THAT(LevelsOf(IdleInventory::GetCharacterData(you)->GetUpgradeBy(CharacterUpgradeType::CollectCapacity)),
                ElementsAre(std::pair(5, 15.f)));
}

TEST_F(RecordsTest, HirePricesFollowTheTableTheProgressionOrRemoteTerms) {
    const struct {
        IdleRemoteLevels remote;
        std::vector<int> prices;
        std::vector<int> table;
    } cases[] = {
        {{}, {100, 150, 300}, {100, 150}},
        {{{2, {.cost = 1}}}, {100, 150, 300}, {100, 150}},
        {{{1, {.cost = 5, .purchaseCount = 2}}, {2, {}}}, {5, 100}, {5, 100}},
        {{{1, {.isFibonacciIncrement = true, .cost = 5}}}, {100, 200, 300}, {5, 10, 15}},
        {{{1, {.isFibonacciIncrement = true, .costType = CostType::Rewarded}}}, {100, 200, 300}, {1, 2, 3}},
        {{{1, {.isFibonacciIncrement = true, .costType = CostType::Both}}}, {100, 200, 300}, {}},
    };
    for (const auto& [remote, prices, table] : cases) {
        // Overwrites the terms of the case before, and the new record below starts from the
        // porter's own table.
        Remote().characters["porter"][Property::Hire] = remote;
        const auto record = std::make_shared<CharacterPersistData>(porter);
        IdleInventory::CombineCharacterRemoteConfigs(record);
        std::vector<int> asked;
        // Walks through the purchases by raising the count by hand, so no money is needed, and
        // stops when the record reports its maximum.
        for (; !record->IsMax(); ++record->buyCount) {
            asked.push_back(record->Price());
        }
        EXPECT_EQ(asked, prices);
        EXPECT_EQ(record->costAmounts, table);
    }

    porter->InitCostAmounts();
    EXPECT_THAT(porter->costAmounts, ElementsAre(100, 200, 300));
}

} // namespace
} // namespace Testing
