/*
 * Pins down matching, capture groups, replacement and the two ways a search can be refused.
 */
#include "engine/text/regex.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Regex, LooksAroundAndCaptures) {
    const Regex id("(?<=building_).*(?=_buy)", {.singleLine = true});
    EXPECT_EQ(id.Match("building_a\nb_buy").value().value, "a\nb");
    EXPECT_FALSE(id.Match("character_a_buy"));

    const auto matches = Regex("({)(a)?([^}]+)}", {.ignoreCase = true}).Matches("x{Ab} {é}");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_THAT(matches[0].groups, testing::ElementsAre("{Ab}", "{", "A", "b"));
    EXPECT_THAT(matches[1].groups, testing::ElementsAre("{é}", "{", "", "é"));
    EXPECT_EQ(matches[1].index, 6u);
}

TEST(Regex, ReplacesEscapedAndEmptyMatches) {
    EXPECT_EQ(Regex(R"(\[a\.\])").Replace("a[a.]b[ax]", "$0"), "a$0b[ax]");
    // Empty matches count too: before a, before é without splitting its bytes, and after x, which
    // itself matches once.
    EXPECT_EQ(Regex("x*").Replace("aéx", "-"), "-a-é--");
}

TEST(Regex, RefusesABadPatternAndGivesUpAnEndlessSearch) {
    EXPECT_THROW(Regex("(a"), std::invalid_argument);
    // The nested plus allows exponentially many splits of the 60 letters, none of which can match.
    EXPECT_THROW(Regex("^(a+)+$").Match(std::string(60, 'a') + "!"), std::runtime_error);
}

} // namespace
} // namespace Engine
