/*
 * Compares names and cuts a type's short name out of a function signature.
 */
#include "engine/core/describe.h"

#include <algorithm>

namespace Engine {

bool NamesMatch(std::string_view a, std::string_view b, LetterCase letterCase) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return letterCase == LetterCase::Exact ? a == b : std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view Detail::ShortTypeName(std::string_view signature) {
    constexpr std::string_view kLead = "T = ";
    std::string_view name = signature.substr(signature.find(kLead) + kLead.size());
    // Cut before the search for a colon: `Town::Shop<Town::Item>]` becomes `Town::Shop`, then
    // `Shop`; otherwise the argument's scope would be found.
    name = name.substr(0, name.find_first_of("<]"));
    const std::size_t scope = name.rfind(':');
    return scope == std::string_view::npos ? name : name.substr(scope + 1);
}

} // namespace Engine
