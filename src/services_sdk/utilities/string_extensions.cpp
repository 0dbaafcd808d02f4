/*
 * Converts names between letter styles and parses numbers from loosely written text. `ParseNumber`
 * first cleans the text with `Trim` and by dropping commas and a plus sign, then leaves the strict
 * reading to `ParseExactly`. The case conversions go through the text once, one character at a
 * time.
 */
#include "services_sdk/utilities/string_extensions.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "engine/json/json.h"

namespace TandrilSDK::StringExtensions {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsLetter(char c) {
    return IsUpper(c) || IsLower(c);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A word starts at a capital that follows no capital, and wherever letters and digits meet:
// "Level12Up" becomes "level_12_up". A run of capitals stays together, so "HTTPCode" becomes
// "httpcode". The check for `_` keeps "A_B" from getting a second underscore.
bool StartsWord(char previous, char c) {
    return (IsUpper(c) && !IsUpper(previous) && previous != '_') || (IsDigit(c) && IsLetter(previous)) ||
           (IsLetter(c) && IsDigit(previous));
}

template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first character it cannot use, so the end is compared too;
    // without that "12px" would pass as 12.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::string ToSnakeCase(std::string_view text) {
    std::string snake;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i > 0 && (c == '-' || kWhiteSpace.find(c) != std::string_view::npos)) {
            snake += '_';
            continue;
        }
        if (i > 0 && StartsWord(text[i - 1], c)) {
            snake += '_';
        }
        snake += LowerLetter(c);
    }
    return snake;
}

std::string ToPascalCase(std::string_view text) {
    std::string pascal;
    bool startsWord = true;
    for (const char c : text) {
        const bool isDropped = c == ' ' || c == '_';
        if (!isDropped) {
            // Letters inside a word are lowered, so "adImpression" becomes "Adimpression".
            pascal += startsWord ? UpperLetter(c) : LowerLetter(c);
        }
        startsWord = isDropped;
    }
    return pascal;
}

std::string Trim(std::string_view text) {
    // For a blank text the search gives `npos`, which `min` cuts to the size. Below, `npos + 1`
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(kWhiteSpace)));
    return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    std::erase(digits, ',');
    // `from_chars` does not accept a leading plus sign.
    if (digits.starts_with('+')) {
        digits.erase(0, 1);
    }
    const auto number = ParseExactly<Number>(digits);
    if constexpr (std::integral<Number>) {
        // Reached by integers in another notation, such as "1e3", which gives 1000. The direct
        // result goes first because a `double` cannot hold every 64-bit integer exactly. "3e9" is
        // a whole number but does not fit an `int`, so it gives nothing.
        if (const auto real = ParseExactly<double>(digits); real && !number) {
            const auto whole = Json(*real).AsInteger();
            return whole && std::in_range<Number>(*whole) ? std::optional(static_cast<Number>(*whole)) : std::nullopt;
        }
    }
    return number;
}

// The template's body is visible only here, so a further number type needs its own line, or its
// callers will not link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace TandrilSDK::StringExtensions
