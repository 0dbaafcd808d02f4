#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/describe.h"

/// Conversions of described enumerations.
namespace VeskStudio::TypeExtensions {

/// Any number is accepted, whether or not an enumerator has it.
template <Engine::DescribedEnum E>
E ToEnum(int enumInt) {
    return static_cast<E>(enumInt);
}

/// From an enumerator's exact name or a decimal number. Throws `std::invalid_argument` for anything else.
template <Engine::DescribedEnum E>
E ToEnum(std::string_view enumString) {
    if (const auto named = Engine::ParseEnum<E>(enumString)) {
        return *named;
    }
    int number = 0;
    const auto last = enumString.end();
    if (const auto [end, error] = std::from_chars(enumString.begin(), last, number);
        error != std::errc() || end != last) {
        throw std::invalid_argument("'" + std::string(enumString) + "' is no " + std::string(Engine::TypeName<E>()));
    }
    return ToEnum<E>(number);
}

/// The enumerator's name, or the number of a value that has none.
template <Engine::DescribedEnum E>
std::string ToString(E value) {
    const std::string_view name = Engine::EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

/// In ascending order.
template <Engine::DescribedEnum E>
std::vector<E> Values() {
    std::vector<E> values;
    for (const auto& enumerator : Engine::Enumerators<E>()) {
        values.push_back(enumerator.value);
    }
    std::ranges::sort(values);
    return values;
}

/// The enumerator's attribute of that type, if it has one. Attributes are declared beside the enumeration, as
/// `std::optional<Tooltip> AttributeOf(Weather value, std::type_identity<Tooltip>)`.
template <class Attribute, class E>
std::optional<Attribute> GetAttributeOfType(E enumVal) {
    if constexpr (requires { AttributeOf(enumVal, std::type_identity<Attribute>{}); }) {
        return AttributeOf(enumVal, std::type_identity<Attribute>{});
    } else {
        return std::nullopt;
    }
}

} // namespace VeskStudio::TypeExtensions
