#pragma once

#include "engine/json/converters.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {

using Engine::DateConverter;
using Engine::EnumConverter;
using Engine::StringListConverter;

/// Reads a value whose JSON arrives inside a text; null gives an empty value. A failure is logged and raised again.
struct DictionaryConverter : JsonConverter {
    template <class T>
    static void Read(const JsonReader& json, T& value) {
        try {
            value = json.Value().IsNull() ? T() : FromJsonText<T>(json.Value().ToText());
        } catch (const JsonError& error) {
            Report(error);
            throw;
        }
    }

private:
    static void Report(const JsonError& error);
};

/// A "dictionary" is a JSON object. The readers never fail: anything missing or of the wrong kind gives `fallback`.
namespace Utils {

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, std::string fallback = {});
Json GetDictionaryFromDictionary(const Json& dictionary, std::string_view key, Json fallback = {});
Json GetListFromDictionary(const Json& dictionary, std::string_view key, Json fallback = {});
bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool fallback = false);
int GetIntFromDictionary(const Json& dictionary, std::string_view key, int fallback = 0);
std::int64_t GetLongFromDictionary(const Json& dictionary, std::string_view key, std::int64_t fallback = 0);
float GetFloatFromDictionary(const Json& dictionary, std::string_view key, float fallback = 0);
double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, int fallback = 0);

std::string InvariantCultureToString(const Json& value);

/// A `T` constructed from each object of a JSON list; other items, and a text that is no list, give nothing.
template <class T>
std::vector<T> PropsStringsToList(std::string_view text) {
    std::vector<T> list;
    if (const auto json = Json::TryParse(text); json && json->AsArray()) {
        for (const Json& item : *json->AsArray()) {
            if (item.AsObject()) {
                list.emplace_back(item);
            }
        }
    }
    return list;
}

template <class T>
Json ToDictionary(const T& data) {
    return ToJson(data);
}

template <class T>
T ToObject(const Json& dictionary) {
    return FromJson<T>(dictionary);
}

/// The record's JSON text. A failure is logged and gives no text.
template <class T>
std::string ToJsonOrEmpty(const T& record) {
    std::string text;
    TandrilLogger::Try([&] { text = ToJsonText(record); });
    return text;
}

} // namespace Utils
} // namespace TandrilSDK
