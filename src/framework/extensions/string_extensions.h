#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/describe.h"
#include "engine/text/letter_case.h"

namespace VeskStudio {

/// Operations on UTF-8 texts. Case is that of the ASCII letters.
namespace StringExtensions {

/// The first `maxLength` characters.
std::string Truncate(std::string_view value, std::size_t maxLength);

/// The text after the first `from`, up to the next `until`. An empty anchor stands for that end of the text; one that
/// is not found throws std::invalid_argument.
std::string Substring(std::string_view str, std::string_view from = {}, std::string_view until = {},
                      Engine::LetterCase comparison = Engine::LetterCase::Exact);

/// Empties every pair of tags that stands on one line, and keeps the tags. Pairs are matched from the right.
std::string RemoveBetween(std::string_view sourceString, std::string_view startTag, std::string_view endTag);

/// Capital letters and digits, from a generator of its own: the game's random sequence is not disturbed.
std::string RandomString(std::size_t length);

/// A short text for an amount: 9999, 12.34K, 123.5K, 1.23M, 123.5M, with the decimal separator and the minus sign of
/// the user's locale.
std::string ToKiloFormat(int num);

using Engine::ToLower;

} // namespace StringExtensions
} // namespace VeskStudio
