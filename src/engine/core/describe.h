#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

/// Names as data. A class tells its members to any describer that asks:
///
///     static void Describe(auto& type) {
///         Base::Describe(type);
///         type.Field("price", &Shop::price);
///         type.Method("Restock", &Shop::Restock);
///     }
///
/// and an enumeration is followed, in its own namespace, by `DESCRIBE_ENUM(Weather, Sun, Rain)`.
namespace Engine {

/// Base of describers: each hides the operations it cares about and inherits the ones that ignore the rest.
struct Describer {
    void Field(std::string_view name, auto member, auto&&... options) {}
    void Method(std::string_view name, auto method) {}
};

template <class T>
concept Described = requires(Describer& describer) { T::Describe(describer); };

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// An enumeration with a `DescribeEnum(E)` beside it that returns an array of its `Enumerator`s. `DESCRIBE_ENUM`
/// writes that function; write it by hand where the names differ from the identifiers.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

/// Every enumerator of `E`, in the order described.
template <DescribedEnum E>
const auto& Enumerators() {
    static constexpr auto kAll = DescribeEnum(E{});
    return kAll;
}

/// Empty for a value that is no enumerator.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    for (const auto& enumerator : Enumerators<E>()) {
        if (enumerator.value == value) {
            return enumerator.name;
        }
    }
    return {};
}

enum class LetterCase { Exact, Ignore };

/// Compares texts; only ASCII letters have a case.
bool NamesMatch(std::string_view a, std::string_view b, LetterCase letterCase);

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name, LetterCase letterCase = LetterCase::Exact) {
    for (const auto& enumerator : Enumerators<E>()) {
        if (NamesMatch(enumerator.name, name, letterCase)) {
            return enumerator.value;
        }
    }
    return std::nullopt;
}

namespace Detail {

template <class E, std::size_t N>
constexpr std::array<Enumerator<E>, N> PairWithNames(const E (&values)[N], std::string_view names) {
    std::array<Enumerator<E>, N> all{};
    for (std::size_t i = 0; i < N; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        all[i] = {values[i], names.substr(0, names.find(','))};
        names.remove_prefix(all[i].name.size());
    }
    return all;
}

/// "Shop" for the compiler's "... [T = Town::Shop]".
std::string_view ShortTypeName(std::string_view signature);

} // namespace Detail

/// The type's name without its namespaces and template arguments.
template <class T>
std::string_view TypeName() {
    return Detail::ShortTypeName(__PRETTY_FUNCTION__);
}

} // namespace Engine

#define DESCRIBE_ENUM(Enum, ...)                                                   \
    [[maybe_unused]] constexpr auto DescribeEnum(Enum) {                           \
        using enum Enum;                                                           \
        return ::Engine::Detail::PairWithNames<Enum>({__VA_ARGS__}, #__VA_ARGS__); \
    }
