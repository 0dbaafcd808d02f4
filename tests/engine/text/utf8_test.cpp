/*
 * Checks UTF-8 decoding and encoding by running short strings, sound and broken, through both
 * directions.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // Ends only because TakeCodePoint drops at least one byte from the view per call, bad bytes
    // included.
    while (!text.empty()) {
        characters += TakeCodePoint(text);
    }
    return characters;
}

TEST(Utf8Test, CharactersOfEveryLengthGoBothWays) {
    EXPECT_EQ(Decode("aé设😀"), U"aé设😀");
    EXPECT_EQ(ToUtf8(U'a') + ToUtf8(U'é') + ToUtf8(U'设') + ToUtf8(U'😀'), "aé设😀");
}

TEST(Utf8Test, BadBytesAreReplacedWithoutSwallowingWhatFollows) {
    EXPECT_EQ(Decode("\x80z"), U"\uFFFDz");
    EXPECT_EQ(Decode("\xE8zz"), U"\uFFFDzz");
    EXPECT_EQ(Decode("z\xE8\xAE"), U"z\uFFFD\uFFFD") << "cut short";
    EXPECT_EQ(Decode("\xC0\xBC"), U"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(Decode("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "surrogate";
}

} // namespace
} // namespace Engine
