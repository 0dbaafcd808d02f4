/*
 * Checks the helper functions for text, numbers, enums, lists, vectors, scene objects and small
 * databases, mainly at their edges: ties, empty input, overflow, reversed ranges and malformed
 * JSON. Weather and Offer are sample types whose descriptions let the helpers reach members by
 * name. Tests that need a simulated device, a scene or the log use the fixture; the rest run
 * without it.
 */
#include <climits>
#include <locale>
#include <map>
#include <set>

#include "framework/database/attributes.h"
#include "framework/database/base_database.h"
#include "framework/database/dictionary_converter.h"
#include "framework/extensions/color_extensions.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/number_extensions.h"
#include "framework/extensions/rigidbody_extensions.h"
#include "framework/extensions/scene_object_extensions.h"
#include "framework/extensions/string_extensions.h"
#include "framework/extensions/string_template.h"
#include "framework/extensions/transform_extensions.h"
#include "framework/extensions/type_extensions.h"
#include "framework/extensions/vector_extensions.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

using ExtensionsTest = FrameworkTest;

// Declared against the order of the numbers, so that a listing by value can be told from one by
// declaration.
enum class Weather { Sun = 2, Rain = 1 };
DESCRIBE_ENUM(Weather, Sun, Rain)

std::optional<std::string> AttributeOf(Weather weather, std::type_identity<std::string>) {
    // Rain has no attribute, and this overload answers for std::string alone, so asking for an int
    // finds nothing.
    return weather == Weather::Sun ? std::optional("warm") : std::nullopt;
}

struct Offer {
    std::string title = "Spa";
    float price = 2.5f;
    Weather weather = Weather::Rain;
    Vec3 place;

    int Stock() const { return 4; }

    // The names given here are the ones that templates and JSON use. Stock is a method, and its
    // result is written like a field.
    static void Describe(auto& type) {
        type.Field("title", &Offer::title, DatabaseAttribute("Cares"));
        type.Field("price", &Offer::price);
        type.Field("weather", &Offer::weather);
        type.Field("place", &Offer::place);
        type.Method("Stock", &Offer::Stock);
    }
};

TEST(KiloFormat, ShortensLargeAmounts) {
    // Amounts below 10,000, negative ones included, are written in full. Above that, two decimals
    // are kept up to 100 units and one from there on, and zeros at the end are dropped. Halves go
    // up, as 10.005 becomes 10.01. The unit is chosen before rounding, so 999,999 gives 1000K
    // instead of 1M.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {9'999, "9999"},
                                                 {-12'000, "-12000"},
                                                 {10'000, "10K"},
                                                 {10'005, "10.01K"},
                                                 {12'340, "12.34K"},
                                                 {12'500, "12.5K"},
                                                 {99'999, "100K"},
                                                 {100'000, "100K"},
                                                 {123'456, "123.5K"},
                                                 {999'999, "1000K"},
                                                 {1'000'000, "1M"},
                                                 {1'234'567, "1.23M"},
                                                 {99'999'999, "100M"},
                                                 {123'456'789, "123.5M"},
                                                 {INT_MAX, "2147.5M"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(StringExtensions::ToKiloFormat(amount), text);
    }
}

TEST_F(ExtensionsTest, KiloFormatWritesTheSeparatorAndMinusSignOfTheUsersLocale) {
    host.device.facts.decimalSeparator = ",";
    host.device.facts.minusSign = "\u2212";
    // The separator shows up only where decimals remain. INT_MIN is included because its positive
    // counterpart does not fit an int, so the sign cannot be split off by negating.
    const std::pair<int, const char*> cases[] = {{12'340, "12,34K"},
                                                 {123'456, "123,5K"},
                                                 {10'000, "10K"},
                                                 {-12'000, "\u221212000"},
                                                 {INT_MIN, "\u22122147483648"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(StringExtensions::ToKiloFormat(amount), text);
    }
}

TEST(Strings, AreCutAtAnchorsTagsAndWholeCharacters) {
    using namespace StringExtensions;
    EXPECT_EQ(Truncate("abc", 5), "abc");
    // Counts characters: "é" takes two bytes in UTF-8, and a cut after two bytes would leave just
    // the first letter.
    EXPECT_EQ(Truncate("été", 2), "ét");

    // The closing anchor is looked for behind the opening one, so the leading "]" does not count.
    // For the same reason "]a[b" fails below, although it contains both.
    EXPECT_EQ(Substring("]a[b]c", "[", "]"), "b");
    EXPECT_EQ(Substring("aXb", "x", "", LetterCase::Ignore), "b");
    EXPECT_EQ(ErrorOf([] { Substring("aXb", "x"); }), "from: Failed to find an instance of the first anchor");
    EXPECT_EQ(ErrorOf([] { Substring("]a[b", "[", "]"); }), "until: Failed to find an instance of the last anchor");

    EXPECT_EQ(RemoveBetween("<a>x</a> <a>y</a>", "<a>", "</a>"), "<a></a> <a></a>");
    // A closing bracket pairs with the nearest opening one before it, so "a" survives and "b"
    // goes. A pair that spans a line break is left alone.
    EXPECT_EQ(RemoveBetween("[a[b] [c] [d\ne]", "[", "]"), "[a[] [] [d\ne]");
    EXPECT_THAT(RandomString(12), ::testing::MatchesRegex("[A-Z0-9]{12}"));
}

TEST(Strings, TemplatesAreFilledFromMembers) {
    // The part behind the colon is a number format, turning 2.5 into 2.50. Placeholders that match
    // no member stay as they are, braces included.
    EXPECT_EQ(StringExtensions::ToString(Offer(), "{title}: {price:.2f} x{Stock} in {weather}, {other:1} {}"),
              "Spa: 2.50 x4 in Rain, {other:1} {}");
    EXPECT_EQ(ToJson(Offer())["title"], Json("Spa"));
}

TEST(Numbers, RemapAndRoundingAreDefinedEverywhere) {
    using namespace NumberExtensions;
    // Values outside the source range are carried on in proportion, 15 of 10 giving 150, unless
    // the last argument asks for a limit.
    EXPECT_EQ(Remap(15.0f, 0.0f, 10.0f, 0.0f, 100.0f), 150);
    EXPECT_EQ(Remap(15.0, 0.0, 10.0, 0.0, 100.0, true), 100);
    // Whole numbers multiply before they divide: 2 * 100 / 3 is 66, whereas 2 / 3 first would give
    // 0.
    EXPECT_EQ(Remap(2, 0, 3, 0, 100), 66);
    // An empty source range would divide by zero, so the value comes back unchanged.
    EXPECT_EQ(Remap(7, 3, 3, 0, 1), 7);
    // Unlimited, this would be (7 - 5) / (3 - 5) = -1. The expected 1 results from cutting the
    // input 7 to the range's end, 3, before remapping; limiting the result instead would give 0.
    EXPECT_EQ(Remap(7, 5, 3, 0, 1, true), 1);
    // Too large for an int, so the result stops at the highest one instead of wrapping round.
    EXPECT_EQ(Remap(INT_MAX, 0, 1, 0, 100), INT_MAX);

    // Halves go to the even multiple: 2.5 tens become 2, and 3.5 become 4. A step of 0 leaves the
    // number alone.
    EXPECT_EQ(RoundToNearest(25, 10), 20);
    EXPECT_EQ(RoundToNearest(35, 10), 40);
    EXPECT_EQ(RoundToNearest(26, 0), 26);
}

TEST(Enums, ConvertFromNamesAndAnyNumber) {
    using namespace TypeExtensions;
    EXPECT_EQ(ToEnum<Weather>("Sun"), Weather::Sun);
    // A number without a name is accepted and written back as digits, while an unknown name
    // throws. Names must match in case.
    EXPECT_EQ(ToString(ToEnum<Weather>("7")), "7");
    EXPECT_THROW(ToEnum<Weather>("sun"), std::invalid_argument);
    EXPECT_THAT(Values<Weather>(), ElementsAre(Weather::Rain, Weather::Sun));
    EXPECT_EQ(GetAttributeOfType<std::string>(Weather::Sun), "warm");
    EXPECT_FALSE(GetAttributeOfType<int>(Weather::Sun));
}

TEST_F(ExtensionsTest, RandomPicksReachEverythingAllowedAndNothingElse) {
    using namespace ListExtensions;
    std::set<int> picked;
    std::set<std::vector<int>> orders;
    // Three items have six orders. With fair shuffles, the chance that 200 rounds miss one of them
    // is below one in 10^15, so the test does not fail by luck.
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        // The second list holds what must not be picked.
        picked.insert(RandomElement(list, {2}));
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_THAT(picked, ElementsAre(1, 3));
    EXPECT_EQ(orders.size(), 6U);

    std::vector one{5};
    // Excluding the only element counts as an empty list. The next call then really empties it,
    // which the two checks after that rely on.
    EXPECT_EQ(ErrorOf([&] { RandomElement(one, {5}); }), "Cannot get a random element from an empty list");
    EXPECT_EQ(RemoveRandomElement(one), 5);
    EXPECT_EQ(ErrorOf([&] { RemoveRandomElement(one); }), "Cannot remove a random element from an empty list");
    EXPECT_EQ(ErrorOf([&] { CollectAllowedElements(one, {}); }), "Cannot collect from an empty list");
}

TEST(Lists, AreSearchedSplitAndGrown) {
    using namespace ListExtensions;
    const std::vector<std::string> words{"bb", "a", "ccc", "d", "eee"};
    const auto length = [](const std::string& word) { return word.size(); };
    // Ties go to the first: "a" and "d" are equally short, "ccc" and "eee" equally long.
    EXPECT_EQ(MinElement(words, length), "a");
    EXPECT_EQ(MaxElement(words, length), "ccc");
    EXPECT_THROW(MinElement(std::vector<std::string>(), length), std::out_of_range);

    std::vector<std::vector<std::string>> table;
    // The last chunk holds what is left, here one word out of five.
    for (const auto& chunk : Split(words, 2)) {
        table.push_back(chunk);
    }
    EXPECT_THAT(table, ElementsAre(ElementsAre("bb", "a"), ElementsAre("ccc", "d"), ElementsAre("eee")));
    EXPECT_THROW(Split(words, 0), std::invalid_argument);

    // Makes four rows of three and fills the new cells with default values. Growing is the only
    // direction: a width of 2 would cut off cells and throws.
    ResizeArray(table, 4, 3);
    EXPECT_THAT(table[1], ElementsAre("ccc", "d", ""));
    EXPECT_THROW(ResizeArray(table, 4, 2), std::invalid_argument);
}

TEST(Vectors, ProjectOntoLinesAndAimThrows) {
    using namespace VectorExtensions;
    // The direction comes first, then the point, then a point on the line. The line runs along z
    // through {5, 0, 9}, so only z is taken from the point. The direction has length 2, so its
    // length must be divided out.
    EXPECT_TRUE(Near(NearestPointOnLine({0, 0, 2}, {1, 1, 1}, {5, 0, 9}), {5, 0, 1}));
    // An axis without a direction gives the origin, not a division by zero.
    EXPECT_TRUE(Near(NearestPointOnAxis(kZero, {1, 1, 1}), kZero));
    EXPECT_TRUE(Near(WithZ(WithAddX(Vec2{1, 2}, 3), 5), {4, 2, 5}));

    const Vec3 from{1, 2, 3};
    for (const Vec3 target : {Vec3{7, 0, 5}, Vec3{-4, 3, -6}}) {
        const Vec3 velocity = CalculateShootPhysics(from, target, 50);
        // The flight time follows from x alone, where nothing accelerates; it is positive only if
        // the throw heads for the target. Adding the fall of 9.81 * t * t / 2 over that time must
        // then end on the target. One target lies lower and towards positive x, the other higher
        // and towards negative x.
        const float seconds = (target.x - from.x) / velocity.x;
        EXPECT_GT(seconds, 0);
        EXPECT_TRUE(Near(from + velocity * seconds - kUp * (9.81f * seconds * seconds / 2), target));
    }
    // A target out of reach shows as a result that is not finite, so callers have to test for it
    // before using the velocity.
    EXPECT_TRUE(IsNaNOrInfinity(CalculateShootPhysics(kZero, {1, 50, 0}, 30)));
    EXPECT_EQ(CalculateShootPhysics(kZero, kOne, 0), kZero);
}

TEST_F(ExtensionsTest, HierarchiesAreSearchedBreadthFirst) {
    using namespace TransformExtensions;
    Object& root = Object::Create("Root", {.scale = {2, 2, 2}});
    Transform& deep = root.AddChild("Arm", {.scale = {1, 3, 1}}).AddChild("Hand", {.scale = kZero}).GetTransform();
    Transform& shallow = root.AddChild("Hand").GetTransform();
    shallow.GetObject().AddChild("Hand");

    // Finds the Hand directly under the root, although the one under Arm comes earlier when
    // branches are followed down.
    EXPECT_EQ(FindDeepComponentInChildren(root.GetTransform(), "Hand"), &shallow);
    // The plural search does follow branches down, so the deep one comes first. It does not look
    // below a match, hence the third Hand is missing.
    EXPECT_THAT(FindDeepComponentsInChildren(root.GetTransform(), "Hand"), ElementsAre(Ref(&deep), Ref(&shallow)));
    // Multiplies the parents' scales with the given one, 2 * 1, 2 * 3 and 2 * 1. The object's own
    // scale of zero plays no part.
    EXPECT_TRUE(Near(VectorExtensions::GetTrueScale(deep, kOne), {2, 6, 2}));
}

TEST_F(ExtensionsTest, MissingPartsAreLoggedAndConstraintsCombine) {
    using namespace SceneObjectExtensions;
    using enum RigidBodyConstraints;
    Object& crate = Object::Create("Crate");
    EXPECT_FALSE(GetComponentRequired<RigidBody>(crate));
    EXPECT_EQ(TakeLogged("Could not find Engine::RigidBody on Crate"), 1);
    Trigger<int>(crate, nullptr, 7);
    EXPECT_EQ(TakeLogged("missing event on Crate with the int 7"), 1);

    crate.AddComponent<RigidBody>()->constraints = FreezePositionY;
    // The callback works on the component that was found. Freezing adds to the position flag
    // already set, and unfreezing takes away the y rotation alone.
    const auto body = GetComponentRequired<RigidBody>(crate, [](RigidBody& found) {
        RigidbodyExtensions::FreezeConstraints(found, FreezeRotation);
        RigidbodyExtensions::UnfreezeConstraints(found, FreezeRotationY);
    });
    EXPECT_EQ(body->constraints, FreezePositionY | FreezeRotationX | FreezeRotationZ);
}

TEST(Database, StaysSortedAndWithoutRepeats) {
    IdDatabase ids;
    ids.SetItems({"d", "b"});
    std::string item;
    EXPECT_TRUE(ids.Insert(std::string("a"), item));
    // Refused because "b" is already in. The number after it is refused as well, since the items
    // are texts.
    EXPECT_FALSE(ids.Insert("b"));
    EXPECT_FALSE(ids.Insert(3, item));
    EXPECT_EQ(item, "");
    EXPECT_EQ(ToJsonText(ids), R"({"items":["a","b","d"]})");
}

/// Orders texts as if their ASCII letters were small.
struct CaseBlindCollation final : std::collate<char> {
    // The ranges need not end in a zero, so both ends are used. Only the comparison is replaced;
    // sort keys made by transform would still tell capitals from small letters.
    int do_compare(const char* first1, const char* last1, const char* first2, const char* last2) const override {
        const std::string one = ToLower(std::string_view(first1, last1));
        const std::string two = ToLower(std::string_view(first2, last2));
        return one < two ? -1 : (two < one ? 1 : 0);
    }
};

TEST_F(ExtensionsTest, DatabaseSortsTheGivenListInTheOrderOfTheUsersLocale) {
    // The locale takes over the facet and deletes it with its last copy, so the bare new does not
    // leak.
    host.device.facts.collation = std::locale(std::locale::classic(), new CaseBlindCollation);
    std::vector<std::string> list = {"b", "C", "a"};
    IdDatabase ids;
    // Sorts the caller's list in place as well as storing it. By bytes, "C" would come before "a".
    ids.SetItems(list);
    EXPECT_THAT(list, ElementsAre("a", "b", "C"));
    EXPECT_EQ(ids.Items(), list);

    // Insertion has to use the same order as the sorting: "b" is a prefix of "b2", and both come
    // before "c".
    EXPECT_TRUE(ids.Insert("B2"));
    EXPECT_THAT(ids.Items(), ElementsAre("a", "b", "B2", "C"));
}

struct RemoteTable {
    // A default that differs from the values in the texts, so that a table left alone can be
    // recognised.
    std::map<std::string, int> table = {{"old", 1}};

    static void Describe(auto& type) { type.Field("table", &RemoteTable::table, DictionaryConverter()); }
};

TEST(DictionaryConverter, ReadsATableFromATextAndOtherwiseKeepsTheOldOne) {
    const std::map<std::string, int> old = {{"old", 1}};
    EXPECT_THAT(FromJsonText<RemoteTable>(R"({"table":"{\"a\":4}"})").table, ElementsAre(std::pair("a", 4)));
    // A value of the wrong type, broken JSON, a plain object, a number and an empty text: none may
    // throw or leave the table half filled.
    for (const char* text : {R"({"table":"{\"a\":true}"})", R"({"table":"{oops"})", R"({"table":{"a":4}})",
                             R"({"table":7})", R"({"table":""})"}) {
        EXPECT_EQ(FromJsonText<RemoteTable>(text).table, old) << text;
    }
    // Null keeps the old table even under strict reading.
    EXPECT_EQ(FromJson<RemoteTable>(Json::Parse(R"({"table":null})"), Strictness::Strict).table, old);
    // Writing gives a plain object, while reading expects a text that holds one, so the output is
    // not meant to be read back by this converter.
    EXPECT_EQ(ToJsonText(RemoteTable()), R"({"table":{"old":1}})");
}

} // namespace
} // namespace VeskStudio
