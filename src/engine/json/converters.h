#pragma once

#include "engine/json/records.h"

/// Other JSON forms for a field: `type.Field("messages", &Config::messages, StringListConverter())`.
namespace Engine {

/// Reads a value whose JSON arrives inside a text; anything but a text is an error. Writes the value plainly.
struct StringListConverter : JsonConverter {
    template <class T>
    static void Read(const JsonReader& json, T& value) {
        value = FromJsonText<T>(TextOf(json));
    }

private:
    static const std::string& TextOf(const JsonReader& json);
};

/// An enumeration by name, read in any case or by number; the field keeps its value when neither is valid.
/// If there is a function `std::string_view JsonName(E)` beside the enumeration, its names are written and also read.
struct EnumConverter {
    template <DescribedEnum E>
    static Json Write(E value) {
        if constexpr (requires { JsonName(value); }) {
            return JsonName(value);
        } else {
            return ToJson(value);
        }
    }

    template <DescribedEnum E>
    static void Read(const JsonReader& json, E& value) {
        const std::string text = json.Value().ToText();
        for (const auto& [candidate, name] : Enumerators<E>()) {
            if (NamesMatch(text, Write(candidate).ToText(), LetterCase::Ignore) ||
                NamesMatch(text, name, LetterCase::Ignore) ||
                text == std::to_string(static_cast<std::int64_t>(candidate))) {
                value = candidate;
                return;
            }
        }
    }
};

/// Writes an enumeration as its number.
struct EnumNumberConverter : JsonConverter {
    template <class E>
    static Json Write(E value) {
        return static_cast<std::underlying_type_t<E>>(value);
    }
};

/// A field of Unix milliseconds as a UTC date in a `strftime` format such as "%Y-%m-%d", whatever the locale.
class DateConverter {
public:
    explicit DateConverter(std::string format = "%Y-%m-%dT%H:%M:%SZ") : _format(std::move(format)) {}

    Json Write(std::int64_t unixMilliseconds) const;
    void Read(const JsonReader& json, std::int64_t& unixMilliseconds) const;

private:
    std::string _format;
};

} // namespace Engine
