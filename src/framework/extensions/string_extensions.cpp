/*
 * Cuts, searches and shortens texts. `Substring` finds its anchors through `Find`, `Truncate`
 * counts characters through `StartsCharacter`, and `ToKiloFormat` hands large amounts to
 * `FormatQuotient`. Positions are byte positions throughout.
 */
#include "framework/extensions/string_extensions.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/device/device.h"

namespace VeskStudio::StringExtensions {
namespace {

constexpr auto kNotFound = std::string_view::npos;

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have 10 as their top two bits. In C3 A9, which is one character, C3
    // passes and A9 does not.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::size_t Find(std::string_view text, std::string_view anchor, std::size_t start, Engine::LetterCase comparison) {
    // Lowering ASCII letters keeps every byte in its place, so a position found in the lowered
    // copy holds in the original.
    return comparison == Engine::LetterCase::Exact ? text.find(anchor, start)
                                                   : ToLower(text).find(ToLower(anchor), start);
}

// Counted in whole numbers, so that a half rounds up whatever its nearest double is.
std::string FormatQuotient(std::int64_t num, std::int64_t divisor, int decimals, char letter,
                           std::string_view decimalSeparator) {
    const std::int64_t stepsPerUnit = decimals == 1 ? 10 : 100;
    // Half the divisor is added before the division: 12345 by 1000 with two decimals is 1235000 /
    // 1000 = 1235 steps, or 12.35. In `int`, the product would overflow for large amounts.
    const std::int64_t steps = (num * stepsPerUnit + divisor / 2) / divisor;
    std::string fraction = fmt::format("{:0{}}", steps % stepsPerUnit, decimals);
    // With nothing but zeros the search gives npos, and adding 1 wraps to 0, so the whole fraction
    // goes: 10000 becomes 10K.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? fmt::format("{}{}", steps / stepsPerUnit, letter)
                            : fmt::format("{}{}{}{}", steps / stepsPerUnit, decimalSeparator, fraction, letter);
}

} // namespace

std::string Truncate(std::string_view value, std::size_t maxLength) {
    std::size_t characters = 0;
    const auto cut =
        std::ranges::find_if(value, [&](char byte) { return StartsCharacter(byte) && characters++ == maxLength; });
    return {value.begin(), cut};
}

std::string Substring(std::string_view str, std::string_view from, std::string_view until,
                      Engine::LetterCase comparison) {
    const std::size_t fromAt = Find(str, from, 0, comparison);
    if (fromAt == kNotFound) {
        throw std::invalid_argument("from: Failed to find an instance of the first anchor");
    }
    const std::size_t start = fromAt + from.size();
    // An empty `until` needs its own case, since a search for it would match at `start` at once.
    const std::size_t end = until.empty() ? str.size() : Find(str, until, start, comparison);
    if (end == kNotFound) {
        throw std::invalid_argument("until: Failed to find an instance of the last anchor");
    }
    return std::string(str.substr(start, end - start));
}

std::string RemoveBetween(std::string_view sourceString, std::string_view startTag, std::string_view endTag) {
    std::string result(sourceString);
    // Two empty tags would match at the same place for ever.
    if (startTag.empty() || endTag.empty()) {
        return result;
    }
    // Tags are sought in the source to the left of `unmatched`. Everything erased so far lies to
    // the right of it, so source positions still hold in `result`. With square brackets as tags,
    // "[a[b]c]" becomes "[a[]".
    std::size_t unmatched = sourceString.size();
    while (true) {
        const std::size_t endAt = sourceString.substr(0, unmatched).rfind(endTag);
        const std::size_t startAt = endAt == kNotFound ? kNotFound : sourceString.substr(0, endAt).rfind(startTag);
        if (startAt == kNotFound) {
            return result;
        }
        const std::size_t contentAt = startAt + startTag.size();
        if (sourceString.find('\n', contentAt) < endAt) {
            // Cuts one byte off this end tag so that it is not found again, while the start tag
            // stays free for an earlier end tag.
            unmatched = endAt + endTag.size() - 1;
        } else {
            result.erase(contentAt, endAt - contentAt);
            unmatched = startAt;
        }
    }
}

std::string RandomString(std::size_t length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 generator(std::random_device{}());
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string text(length, ' ');
    std::ranges::generate(text, [&] { return kAlphabet[pick(generator)]; });
    return text;
}

std::string ToKiloFormat(int num) {
    constexpr int kThousand = 1'000;
    constexpr int kMillion = 1'000'000;
    const Engine::DeviceFacts& locale = Engine::CurrentDeviceFacts();
    if (num < 0) {
        // Widened first, because the lowest `int` has no positive counterpart.
        return locale.minusSign + std::to_string(-static_cast<std::int64_t>(num));
    }
    if (num < 10 * kThousand) {
        return std::to_string(num);
    }
    const int unit = num < kMillion ? kThousand : kMillion;
    return FormatQuotient(num, unit, num < 100 * unit ? 2 : 1, unit == kThousand ? 'K' : 'M', locale.decimalSeparator);
}

} // namespace VeskStudio::StringExtensions
