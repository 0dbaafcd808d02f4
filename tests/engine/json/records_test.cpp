/*
 * Reads and writes records as JSON through their own descriptions. Each record lists its fields in
 * a static Describe and may add a Validate for rules about values; the tests then read text
 * strictly or leniently and compare the result or the exact complaint. Strict reading reports
 * unknown keys, nulls and missing values that matter, while lenient reading keeps defaults.
 * Further tests cover the parser beneath and converters for fields with a form of their own.
 */
#include "engine/json/records.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/json/converters.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The gap before 5 makes the number of a tool differ from its position, so mixing up the two would
// show.
enum class Tool { Comb, HairDryer = 5 };
DESCRIBE_ENUM(Tool, Comb, HairDryer)

std::string_view JsonName(Tool tool) {
    // Used by fields with an EnumConverter; elsewhere a tool is written with the name of its
    // enumerator, such as "HairDryer".
    return tool == Tool::Comb ? "comb" : "hair_dryer";
}

struct Level {
    int price = 10;
    // The default is a number and not empty, so that a missing bonus, which stays 1, differs from
    // null, which clears it.
    std::optional<float> bonus = 1;

    // The same description serves reading and writing, and its order is the order of the written
    // keys.
    static void Describe(auto& type) {
        type.Field("price", &Level::price);
        type.Field("bonus", &Level::bonus);
    }
    // Runs on the values already read; when the condition fails, the key and the text go into the
    // error together with what was found.
    void Validate(const JsonReader& json) const { json.Require(price > 0, "price", "a price above 0"); }
};

struct Named {
    std::string name = "unnamed";

    static void Describe(auto& type) { type.Field("name", &Named::name); }
};

struct Shop : Named {
    bool open = false;
    std::vector<Level> levels;
    std::map<Tool, std::int64_t> stock;
    std::map<int, std::set<Tool>> shelves;
    Vec3 door;
    Color paint;

    static void Describe(auto& type) {
        // The base class is described first, so its name comes before the fields of the shop.
        Named::Describe(type);
        type.Field("open", &Shop::open);
        type.Field("levels", &Shop::levels);
        type.Field("stock", &Shop::stock);
        type.Field("shelves", &Shop::shelves);
        type.Field("door", &Shop::door);
        type.Field("paint", &Shop::paint);
    }
};

TEST(JsonRecords, AreReadBackAndWrittenInFieldOrder) {
    const std::string text =
        R"({"name":"Café \"A\"\n","open":true,"levels":[{"price":5,"bonus":0.1},{"price":7,"bonus":null}],)"
        R"("stock":{"HairDryer":9007199254740993},"shelves":{"-2":["Comb"]},"door":[1.0,2.5,-3.0],)"
        R"("paint":[1.0,0.5,0.0,1.0]})";
    const auto shop = FromJsonText<Shop>(text, Strictness::Strict);
    EXPECT_EQ(shop.levels.at(0).bonus, 0.1f);
    EXPECT_EQ(shop.levels.at(1).bonus, std::nullopt);
    // This is 2^53 + 1, which a double cannot hold, so it proves that whole numbers do not pass
    // through one. Likewise 0.1 must be written back as a short float, without stray digits.
    EXPECT_EQ(shop.stock.at(Tool::HairDryer), 9007199254740993);
    EXPECT_EQ(ToJsonText(shop), text);
}

TEST(JsonRecords, ReadLenientlyKeepWhatIsMissingOrNullAndTakeOtherSpellings) {
    // A null name and a missing bonus keep their defaults and the extra key is ignored. 3.0 counts
    // as whole, "5" is the number of HairDryer, and a hex text is taken as a colour.
    const auto shop =
        FromJsonText<Shop>(R"({"name":null,"extra":1,"levels":[{"price":3.0}],"stock":{"5":1},"paint":"#FF8000"})");
    EXPECT_EQ(shop.name, "unnamed");
    EXPECT_EQ(shop.levels.at(0).price, 3);
    EXPECT_EQ(shop.levels.at(0).bonus, 1);
    EXPECT_TRUE(shop.stock.contains(Tool::HairDryer));
    EXPECT_EQ(shop.paint, Color::Hex(0xFF8000));
}

TEST(JsonRecords, ErrorsNameTheKeyAndWhatWasExpected) {
    // 4294967297 is 2^32 + 1 and would wrap to a valid price of 1 if it were not checked against
    // the range. 1e60 fits a double but not a float.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "expected an object, found a list of 0"},
        {R"({"levels":[{},{"price":"ten"}]})", R"(levels[1].price: expected a whole number, found "ten")"},
        {R"({"levels":[{"price":1.5}]})", "levels[0].price: expected a whole number, found 1.5"},
        {R"({"levels":[{"price":4294967297}]})", "levels[0].price: expected a whole number from -2147483648 to"},
        {R"({"levels":[{"price":0}]})", "levels[0].price: expected a price above 0, found 0"},
        {R"({"levels":[{"bonus":1e60}]})", "levels[0].bonus: expected a number that fits"},
        {R"({"stock":{"Brush":1}})", R"(stock.Brush: expected one of Comb, HairDryer, found "Brush")"},
        {R"({"door":[1,2]})", "door: expected a list of 3, found a list of 2"},
        {R"({"paint":"#12345G"})", "paint: expected a colour"},
        {R"({"open":null})", "open: expected true or false, found nothing"},
        {R"({"opne":true})", "opne: unknown key; expected one of name, open,"},
        {"{\n\"open\": tru}", "line 2"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { FromJsonText<Shop>(row.first, Strictness::Strict); },
                    ThrowsMessage<JsonError>(HasSubstr(row.second)));
    }
}

/// Quotes its name as it stands, as a check that names an ID does.
struct Sign {
    std::string name;

    static void Describe(auto& type) { type.Field("name", &Sign::name); }
    void Validate(const JsonReader& json) const {
        json.Require(name.size() < 3, "name", "a name shorter than '" + name + "'");
    }
};

// Keys and values come from the file, so a message must escape their control characters and
// shorten them; the third key is over a million characters long.
TEST(JsonRecords, WhatAFileHoldsNeitherBreaksNorCutsTheLineOfAMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a\u0000b":1})", R"("a\u0000b": unknown key; expected one of name,)"},
        {R"({"a\nb\u001b[2J":1})", R"("a\nb\u001b[2J": unknown key; expected one of name,)"},
        {R"({"stock":{"Comb":1,"x\ny":2}})", R"(stock."x\ny": expected one of Comb, HairDryer, found "x\ny")"},
        {R"({")" + std::string(1 << 20, 'k') + R"(":1})", R"("kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...": unknown)"},
        {"{\"a\\nb\": [tru]}", R"(in "a\nb"[0]: syntax error)"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { FromJsonText<Shop>(text, Strictness::Strict); },
                    ThrowsMessage<JsonError>(testing::AllOf(HasSubstr(complaint), testing::Not(HasSubstr("\n")))))
            << text.substr(0, 40);
    }
    // The name has five characters, among them a line break and a null. Validate puts it into its
    // text unescaped, so the message has to be escaped as a whole: a raw null would end it early.
    EXPECT_THAT(
        [] { FromJsonText<Sign>(R"({"name":"a\nb\u0000c"})", Strictness::Strict); },
        ThrowsMessage<JsonError>(StrEq(R"(name: expected a name shorter than 'a\nb\u0000c', found "a\nb\u0000c")")));
}

struct Stall {
    // The default breaks the rule in Validate on purpose, so a stall that was left out can be told
    // from a valid one.
    int price = 0;

    static void Describe(auto& type) { type.Field("price", &Stall::price); }
    void Validate(const JsonReader& json) const { json.Require(price > 0, "price", "a price above 0"); }
};

struct Row {
    Stall first;
    std::vector<Stall> stalls;

    static void Describe(auto& type) {
        type.Field("first", &Row::first);
        // The limits apply to the number of entries and, as there must be at least one, also to a
        // missing list.
        type.Field("stalls", &Row::stalls, Entries{.least = 1, .most = 3});
    }
};

/// None of it plays as its default, but `spare`, which is never used when it is left out.
struct Market {
    Stall till;
    Stall spare;
    std::vector<Row> rows;

    static void Describe(auto& type) {
        type.Field("till", &Market::till);
        // Excuses only its absence: once the key is there, the stall is checked like the others.
        type.Field("spare", &Market::spare, MayBeLeftOut());
        type.Field("rows", &Market::rows, Entries{.most = 2});
    }
};

TEST(JsonRecords, AFileWrittenByHandIsCheckedAlsoWhereItLeavesSomethingOut) {
    const std::string row = R"({"first":{"price":1},"stalls":[{"price":1}]})";
    const std::string till = R"("till":{"price":1})";
    EXPECT_EQ(FromJsonText<Market>("{" + till + R"(,"rows":[)" + row + "]}", Strictness::Strict).rows.size(), 1);

    // The four empty stalls are reported for their number and not for their prices, so the length
    // is checked before the entries. An object in place of a list is named as such, although its
    // three members would also exceed the limit.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"rows":[]})", "till.price: expected a price above 0, found nothing"},
        {"{" + till + R"(,"rows":[)" + row + R"(,{"stalls":[{"price":2}]}]})",
         "rows[1].first.price: expected a price above 0, found nothing"},
        {"{" + till + R"(,"rows":[{"first":{"price":1}}]})", "rows[0].stalls: expected 1 to 3 entries, found nothing"},
        {"{" + till + R"(,"rows":[{"first":{"price":1},"stalls":[{},{},{},{}]}]})",
         "rows[0].stalls: expected 1 to 3 entries, found a list of 4"},
        {"{" + till + R"(,"rows":[)" + row + "," + row + "," + row + "]}",
         "rows: expected at most 2 entries, found a list of 3"},
        {"{" + till + R"(,"spare":{}})", "spare.price: expected a price above 0, found nothing"},
        {"{" + till + R"(,"rows":{"a":1,"b":2,"c":3}})", "rows: expected a list, found an object"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { FromJsonText<Market>(text, Strictness::Strict); },
                    ThrowsMessage<JsonError>(HasSubstr(complaint)))
            << text;
    }
    // Saves and answers from outside keep what they lack, and their lists may be of any length.
    EXPECT_EQ(FromJsonText<Market>(R"({"rows":[{},{},{}]})").rows.size(), 3);
}

TEST(JsonText, RefusesWhatJsonCannotHoldAndEndlessNesting) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
    // Very deep nesting has to be refused by a limit, as a parser that recursed for each level
    // could exhaust the stack. The others hold text after the value or a byte that is not UTF-8.
    for (const std::string& text : {nested(200'000), std::string(), std::string("{} x"), std::string("\"\xFF\"")}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
    // JSON has no form for NaN, so writing it must fail rather than yield something else.
    EXPECT_THROW(Json(std::numeric_limits<float>::quiet_NaN()).Dump(), JsonError);
}

TEST(JsonText, AnErrorSaysTheLineTheColumnAndTheKeyWhereTheParserStopped) {
    // The column is that of the last character read: 17 is the end of 1e400, 12 the bracket that
    // breaks off "tru", and 6 lies just past the five characters of the unclosed list.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"levels\": [{\"price\": 1},\n  {\"price\": 1e400}]}",
         "parse error at line 2, column 17, in levels[1].price: expected a number that fits 64 bits, found 1e400"},
        {"{\n\"open\": tru}", "parse error at line 2, column 12, in open: syntax error while parsing value - invalid"},
        {"[1, 2", "parse error at line 1, column 6, in [2]: syntax error while parsing array - unexpected end"},
        {"", "parse error at line 1, column 1: syntax error while parsing value - unexpected end of input"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<JsonError>(HasSubstr(complaint))) << text;
    }
}

// Its defaults differ from the values in the tests, so a converter that did nothing would be
// noticed.
struct Remote {
    std::vector<int> list = {1};
    Tool tool = Tool::HairDryer;
    std::int64_t day = 0;

    static void Describe(auto& type) {
        type.Field("list", &Remote::list, StringListConverter());
        type.Field("tool", &Remote::tool, EnumConverter());
        type.Field("day", &Remote::day, DateConverter("%d.%m.%Y"));
    }
};

TEST(JsonConverters, ReadTheirOwnForms) {
    const auto remote = FromJsonText<Remote>(R"({"list":"[2,3]","tool":"COMB","day":"02.01.1970"})");
    // The second of January 1970 is one day after the epoch, counted in milliseconds.
    EXPECT_EQ(remote.day, 86'400'000);
    // The list was read from a string but is written as a real list, and "COMB", read regardless
    // of case, comes out as JsonName spells it.
    EXPECT_EQ(ToJsonText(remote), R"({"list":[2,3],"tool":"comb","day":"02.01.1970"})");
}

TEST(JsonConverters, EitherKeepTheOldValueOrFail) {
    // An unknown tool leaves the default in place; comparing both records as JSON shows that the
    // other fields kept theirs too.
    EXPECT_EQ(ToJson(FromJsonText<Remote>(R"({"tool":"brush"})")), ToJson(Remote()));
    // This converter reads a list only from a string, and its message is compared to the letter,
    // so its wording must not change.
    EXPECT_THAT([] { FromJsonText<Remote>(R"({"list":[2]})"); },
                ThrowsMessage<JsonError>(StrEq("Not an string of array: Array [2]")));
    EXPECT_THROW(FromJsonText<Remote>(R"({"day":"tomorrow"})"), JsonError);
}

} // namespace
} // namespace Engine
