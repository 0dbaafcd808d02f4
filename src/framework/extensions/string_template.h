#pragma once

#include <functional>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "framework/extensions/type_extensions.h"

namespace VeskStudio::StringExtensions {

/// The text of a member, in the format given (which may be empty); nothing when there is no such member.
using MemberText = std::function<std::optional<std::string>(std::string_view name, std::string_view format)>;

/// Replaces each "{name}" and "{name:format}" by that member's text, and leaves the unknown ones as they are.
std::string FillTemplate(std::string_view aFormat, const MemberText& memberText);

namespace Internal {

template <class T>
struct MemberFormatter : Engine::Describer {
    const T& object;
    std::string_view wanted;
    std::string format;
    const std::locale& locale;
    std::optional<std::string> text = {};

    void Field(std::string_view name, auto member, auto&&...) { Offer(name, member); }
    void Method(std::string_view name, auto method) { Offer(name, method); }

    template <class Member>
    void Offer(std::string_view name, Member member) {
        if constexpr (std::is_invocable_v<Member, const T&>) {
            using Value = std::remove_cvref_t<std::invoke_result_t<Member, const T&>>;
            if constexpr (Engine::DescribedEnum<Value>) {
                Write(name, [&] { return TypeExtensions::ToString(std::invoke(member, object)); });
            } else if constexpr (requires { requires fmt::is_formattable<Value>::value; }) {
                Write(name, [&] { return std::invoke(member, object); });
            }
        }
    }

    void Write(std::string_view name, auto read) {
        if (name == wanted && !text) {
            text = fmt::format(locale, fmt::runtime(format), read());
        }
    }
};

} // namespace Internal

/// Fills a template from an object's described fields and getters: `ToString(item, "{title}: {price:.2f}")`.
/// Formats are those of fmt.
template <Engine::Described T>
std::string ToString(const T& anObject, std::string_view aFormat,
                     const std::locale& formatProvider = std::locale::classic()) {
    return FillTemplate(aFormat, [&](std::string_view name, std::string_view format) {
        Internal::MemberFormatter<T> formatter{{}, anObject, name, fmt::format("{{:{}}}", format), formatProvider};
        T::Describe(formatter);
        return formatter.text;
    });
}

} // namespace VeskStudio::StringExtensions
