/*
 * Wraps PCRE2: the constructor compiles a pattern once, and `Match` runs it from a byte offset and
 * copies the groups out. `Matches` repeats that to the end of the text, and `Replace` builds its
 * result from those matches.
 */
#include "engine/text/regex.h"

#include <array>
#include <stdexcept>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

namespace Engine {
namespace {

PCRE2_SPTR Units(std::string_view text) {
    // An empty view may hold a null pointer, so a real empty string stands in for it.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string ErrorText(int code) {
    std::array<PCRE2_UCHAR, 256> text{};
    pcre2_get_error_message(code, text.data(), text.size());
    return reinterpret_cast<const char*>(text.data());
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

Regex::Regex(std::string_view pattern, RegexOptions options) {
    // Text that is not valid UTF-8 can still be searched: the invalid bytes match nothing, instead
    // of failing the call.
    const std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | (options.ignoreCase ? PCRE2_CASELESS : 0) |
                                (options.singleLine ? PCRE2_DOTALL : 0) |
                                (options.explicitCapture ? PCRE2_NO_AUTO_CAPTURE : 0);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->code.reset(pcre2_compile(Units(pattern), pattern.size(), flags, &error, &errorOffset, nullptr));
    if (!compiled->code) {
        throw std::invalid_argument(fmt::format("Bad pattern '{}' at {}: {}", pattern, errorOffset, ErrorText(error)));
    }
    _compiled = std::move(compiled);
}

std::optional<RegexMatch> Regex::Match(std::string_view text, std::size_t from) const {
    // An offset equal to the size is allowed, as an empty match may lie at the very end.
    if (from > text.size()) {
        return std::nullopt;
    }
    const pcre2_code* code = _compiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    const int result = pcre2_match(code, Units(text), text.size(), from, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (result < 0) {
        throw std::runtime_error("Pattern search failed: " + ErrorText(result));
    }

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    RegexMatch match;
    match.index = bounds[0];
    // Offsets come in start and end pairs, the whole match first. A group that took no part gives
    // an empty string: `(a)|(b)` on "xb" has index 1 and groups "b", "" and "b".
    for (std::size_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
        const PCRE2_SIZE start = bounds[2 * group];
        match.groups.emplace_back(start == PCRE2_UNSET ? "" : text.substr(start, bounds[2 * group + 1] - start));
    }
    match.value = match.groups.front();
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    std::size_t from = 0;
    while (auto match = Match(text, from)) {
        // An empty match would be found again forever without the extra step. `a*` on "ba" matches
        // "" at 0, "a" at 1 and "" at 2, then stops as 3 is past the end.
        from = match->End() + (match->value.empty() ? 1 : 0);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        // The replacement goes in literally, so `$1` has no special meaning. Replacing `a*` in
        // "ba" with "-" gives "-b--".
        result.append(text.substr(copied, match.index - copied)).append(replacement);
        copied = match.End();
    }
    return result.append(text.substr(copied));
}

} // namespace Engine
