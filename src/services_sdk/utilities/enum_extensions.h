#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/describe.h"
#include "services_sdk/utilities/string_extensions.h"

namespace TandrilSDK::EnumExtensions {

/// The value that the text names or numbers; the zero value when it does neither.
template <DescribedEnum E>
E ToEnum(std::string_view text, bool ignoreCase = true) {
    const auto named = ParseEnum<E>(StringExtensions::Trim(text), ignoreCase ? LetterCase::Ignore : LetterCase::Exact);
    const auto numbered = static_cast<E>(StringExtensions::ParseNumber<int>(text).value_or(0));
    return named.value_or(EnumName(numbered).empty() ? E{} : numbered);
}

template <DescribedEnum E>
std::string ToUpperString(E value) {
    return ToUpper(EnumName(value));
}

template <DescribedEnum E>
std::string ToSnakeCaseString(E value) {
    return StringExtensions::ToSnakeCase(EnumName(value));
}

template <DescribedEnum E>
std::string ToPascalCaseString(E value) {
    return StringExtensions::ToPascalCase(EnumName(value));
}

/// Every value, sorted by its number read as unsigned: negative ones come last.
template <DescribedEnum E>
std::vector<E> Values() {
    std::vector<E> values;
    for (const auto& enumerator : Enumerators<E>()) {
        values.push_back(enumerator.value);
    }
    std::ranges::sort(values, {}, [](E value) { return static_cast<std::make_unsigned_t<E>>(value); });
    return values;
}

} // namespace TandrilSDK::EnumExtensions
