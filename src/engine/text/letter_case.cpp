/*
 * Copies the text and maps it byte by byte with a letter function from the header, so its length
 * and non-ASCII bytes stay unchanged.
 */
#include "engine/text/letter_case.h"

#include <algorithm>

namespace Engine {
namespace {

std::string Converted(std::string_view text, char (*convert)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

} // namespace

std::string ToUpper(std::string_view text) {
    return Converted(text, UpperLetter);
}

std::string ToLower(std::string_view text) {
    return Converted(text, LowerLetter);
}

} // namespace Engine
