/*
 * Feeds JSON to RemoteConfigData and checks the buildings, characters and notification messages
 * read from it. Each key carries a prefix, an item id and a property, and its value maps level
 * keys to items. The tests then turn to damaged input, to a parser of their own without a pattern,
 * and to the conversions between property and upgrade types.
 */
#include "framework/remote_config/remote_config_data.h"
#include "framework/remote_config/remote_config_parser.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

using enum IdleRemotePropertyType;
using ::testing::Pair;
using ::testing::Pointee;

class RemoteConfigTest : public FrameworkTest {
protected:
    static RemoteConfigData& Store() { return RemoteConfigData::Current(); }

    // Returns a reference to the store's own configs, not a copy.
    static const RemoteConfig& Receive(std::string_view remotes) {
        Store().Initialize(Json::Parse(remotes));
        return Store().configs;
    }
};

TEST_F(RemoteConfigTest, KeysBecomeItemsPropertiesAndLevels) {
    EXPECT_FALSE(Store().isReady);
    // The id may itself hold underscores and digits, and so may the property:
    // "building_farm_1_input_capacity" gives "farm_1" and InputCapacity. A value can be an object
    // or text that holds JSON, and cost_type a name, a number or null, which leaves the default.
    const RemoteConfig& config = Receive(R"({
        "building_farm_1_buy": {"lvl_1": {"cost": 100, "fib": true, "cost_type": "Currency", "count": 2}},
        "building_farm_1_input_capacity": "{\"lvl_2\": {\"value\": 1.5, \"cost_type\": 1}}",
        "character_worker_movement_speed": {"lvl_1": {"cost_type": null}},
        "notificationMessages": "[{\"title\": \"Hi\", \"body\": \"Come back\"}]",
        "inter_freq": 30})");

    EXPECT_THAT(config.buildings.TryGetPropertyLevels("farm_1", Buy),
                Pointee(ElementsAre(Pair(1, IdleRemoteItem{true, 100, 2, CostType::Currency}))));
    EXPECT_THAT(config.buildings.TryGetPropertyLevels("farm_1", InputCapacity),
                Pointee(ElementsAre(Pair(2, IdleRemoteItem{.costType = CostType::Rewarded, .value = 1.5f}))));
    EXPECT_THAT(config.characters.TryGetPropertyLevels("worker", MovementSpeed),
                Pointee(ElementsAre(Pair(1, IdleRemoteItem{}))));
    // The worker exists but has no Hire levels, so the result is a null pointer.
    EXPECT_FALSE(config.characters.TryGetPropertyLevels("worker", Hire));
    EXPECT_TRUE(config.buildings.HasPropertyType(Buy));
    EXPECT_FALSE(config.characters.HasPropertyType(Buy));
    EXPECT_THAT(config.notificationMessages, ElementsAre(NotificationMessage{"Hi", "Come back"}));
}

TEST_F(RemoteConfigTest, OddLevelKeysAreSkippedAndTheFirstOfARepeatWins) {
    // "lvl_10" and "7" count, with or without the prefix. "lvl_ +10 " also reads as 10 and loses
    // to the earlier one, so the cost stays 1. A word, a negative number and one too large for an
    // int are skipped. The levels keep the order of the input, 10 before 7.
    const RemoteConfig& config = Receive(R"({"character_cook_hire": {
        "lvl_10": {"cost": 1}, "lvl_x": {}, "lvl_-1": {}, "lvl_99999999999": {}, "7": {}, "lvl_ +10 ": {"cost": 2}}})");
    EXPECT_THAT(config.characters.TryGetPropertyLevels("cook", Hire),
                Pointee(ElementsAre(Pair(10, IdleRemoteItem{.cost = 1}), Pair(7, IdleRemoteItem{}))));
}

TEST_F(RemoteConfigTest, ABadValueCostsOnlyItsOwnLevels) {
    const RemoteConfig& config = Receive(R"({"building_a_buy": "{oops", "building_b_buy": {"lvl_1": {"cost": "ten"}},
                                             "building_c_buy": {}, "building_d_buy": {"lvl_1": {}},
                                             "building_e_buy": {"lvl_1": {"cost": 1}, "lvl_2": {"cost_type": "gold"}},
                                             "building_f_buy": {"lvl_1": {"cost_type": "rewarded"}}})");
    // A property that fails to parse leaves its item with no levels: in "e" the bad second level
    // also takes the good first one with it. "c" has no levels at all and gets no entry. "f" shows
    // that the names of cost types ignore case, while "gold" is unknown.
    EXPECT_THAT(config.buildings,
                ElementsAre(Pair("a", IsEmpty()), Pair("b", IsEmpty()), Pair("d", ::testing::SizeIs(1)),
                            Pair("e", IsEmpty()), Pair("f", ::testing::SizeIs(1))));
}

TEST_F(RemoteConfigTest, AnErrorIsLoggedAndTheStoreIsReadyAllTheSame) {
    int raised = 0;
    // Connected before the data arrives, as onReady is raised during Initialize.
    Store().onReady.Connect(GetApp(), [&] { ++raised; });
    // The messages must come as text that holds an array, so a plain array is an error. It ends
    // the reading, which is why the valid building is missing too and the default message stays.
    const RemoteConfig& config = Receive(R"({"notificationMessages": [], "building_a_buy": {"lvl_1": {}}})");

    EXPECT_EQ(TakeLogged("Not an string of array"), 1);
    EXPECT_EQ(TakeLogged("RemoteConfigData is ready."), 1);
    EXPECT_TRUE(Store().isReady);
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(config.buildings, IsEmpty());
    EXPECT_EQ(config.notificationMessages.at(0).title, "We miss you!");
}

TEST(RemoteConfigParser, NeedsAPattern) {
    // The empty pattern makes ParseId throw, while Create catches this and returns an empty
    // result.
    struct Unfinished final : IRemoteConfigParser {
        std::string_view Prefix() const override { return "pet"; }
        std::string_view RegexId() const override { return ""; }
    } parser;
    EXPECT_EQ(ErrorOf([&] { parser.ParseId("pet_cat_buy"); }), "RegexId cannot be empty");
    EXPECT_THAT(parser.Create(Json::Parse(R"({"pet_cat_buy": {"lvl_1": {}}})")), IsEmpty());
}

TEST(RemoteTypes, ConvertToUpgradeTypesAndToText) {
    EXPECT_EQ(ToPropertyType(CharacterUpgradeType::CollectCapacity), Capacity);
    EXPECT_EQ(ToPropertyType(BuildingUpgradeType::ProduceDuration), ProduceDuration);
    EXPECT_EQ(ToCharacterUpgradeType(StackDuration), CharacterUpgradeType::StackDuration);
    EXPECT_EQ(ToBuildingUpgradeType(OutputCapacity), BuildingUpgradeType::OutputCapacity);
    // Hire has no counterpart among the character upgrades. The error names the offending
    // parameter.
    EXPECT_THAT(ErrorOf([] { ToCharacterUpgradeType(Hire); }), HasSubstr("propertyType"));
    EXPECT_THAT(ErrorOf([] { ToPropertyType(BuildingUpgradeType{-1}); }), HasSubstr("buildingUpgradeType"));
    // The count of 9 is left out of the text, and a value that is not set leaves nothing after its
    // label.
    EXPECT_EQ((IdleRemoteItem{true, 5, 9, CostType::Both}.ToString()),
              "IsFibonacciIncrement: True, Cost: 5, CostType: Both, Value: ");
}

} // namespace
} // namespace VeskStudio
