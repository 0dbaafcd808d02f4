/*
 * Copies the template, swapping each matched placeholder for its member's text; text put in is not
 * searched again.
 */
#include "framework/extensions/string_template.h"

#include "engine/text/regex.h"

namespace VeskStudio::StringExtensions {

std::string FillTemplate(std::string_view aFormat, const MemberText& memberText) {
    std::string result;
    std::size_t start = 0;
    // "{}" does not match and stays as it is; "{price:.2f}" gives the groups "price" and ".2f".
    for (const Engine::RegexMatch& match : Engine::Regex(R"(\{(?=[^}])([^}:]*):?([^}]*)\})").Matches(aFormat)) {
        result += aFormat.substr(start, match.index - start);
        result += memberText(match.groups[1], match.groups[2]).value_or(match.value);
        start = match.End();
    }
    return result += aFormat.substr(start);
}

} // namespace VeskStudio::StringExtensions
