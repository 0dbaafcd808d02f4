#pragma once

#include <exception>

#include "engine/json/records.h"

namespace VeskStudio {

/// Reads a value whose JSON arrives inside a text, such as a table sent as one remote value. Whatever cannot be read
/// so, an object or a list given directly included, leaves the field as it was. Writes the value plainly.
struct DictionaryConverter : Engine::JsonConverter {
    template <class T>
    static void Read(const Engine::JsonReader& json, T& value) {
        const Engine::Json& token = json.Value();
        if (token.AsObject() || token.AsArray()) {
            return;
        }
        try {
            value = Engine::FromJsonText<T>(token.ToText());
        } catch (const std::exception&) {
            return;
        }
    }
};

} // namespace VeskStudio
