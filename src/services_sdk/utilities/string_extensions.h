#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/letter_case.h"
#include "services_sdk/prelude.h"

/// Only ASCII letters have a case here, whatever the user's locale.
namespace TandrilSDK::StringExtensions {

/// "AdImpression" gives "ad_impression".
std::string ToSnakeCase(std::string_view text);
/// "ad_impression" gives "AdImpression".
std::string ToPascalCase(std::string_view text);
std::string Trim(std::string_view text);

/// The number that the whole text spells, with blanks around it, a sign, thousands commas or an exponent allowed.
/// `Number` is `int`, `std::int64_t`, `float` or `double`; the text must fit it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// "True" or "False".
std::string_view BoolText(bool value);

} // namespace TandrilSDK::StringExtensions
