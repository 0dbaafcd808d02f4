/*
 * Reads typed values out of JSON objects whose fields may be missing or written in another form.
 * The number readers and the bool reader go through the field's text, so a number inside a string
 * is accepted like a plain one. Whatever cannot be read ends in the caller's fallback.
 */
#include "services_sdk/utilities/json_utils.h"

#include "engine/core/log.h"
#include "services_sdk/utilities/string_extensions.h"

namespace TandrilSDK {

using namespace StringExtensions;

void DictionaryConverter::Report(const JsonError& error) {
    Log::Write(LogLevel::Exception, error.what());
}

namespace Utils {

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, std::string fallback) {
    return dictionary[key].IsNull() ? std::move(fallback) : InvariantCultureToString(dictionary[key]);
}

Json GetDictionaryFromDictionary(const Json& dictionary, std::string_view key, Json fallback) {
    // Only the kind is checked, not what the object holds.
    return dictionary[key].AsObject() ? dictionary[key] : fallback;
}

Json GetListFromDictionary(const Json& dictionary, std::string_view key, Json fallback) {
    return dictionary[key].AsArray() ? dictionary[key] : fallback;
}

bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool fallback) {
    const std::string text = ToLower(Trim(dictionary[key].ToText()));
    // Letter case and blanks around the word do not matter. Any other text, such as "1", gives the
    // fallback, not a truth value of its own.
    return text == "true" || (text != "false" && fallback);
}

int GetIntFromDictionary(const Json& dictionary, std::string_view key, int fallback) {
    // A number too large for `int` counts as unreadable: "3000000000" gives the fallback here, but
    // its value in `GetLongFromDictionary`.
    return ParseNumber<int>(dictionary[key].ToText()).value_or(fallback);
}

std::int64_t GetLongFromDictionary(const Json& dictionary, std::string_view key, std::int64_t fallback) {
    return ParseNumber<std::int64_t>(dictionary[key].ToText()).value_or(fallback);
}

float GetFloatFromDictionary(const Json& dictionary, std::string_view key, float fallback) {
    return ParseNumber<float>(dictionary[key].ToText()).value_or(fallback);
}

double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, int fallback) {
    return ParseNumber<double>(dictionary[key].ToText()).value_or(fallback);
}

std::string InvariantCultureToString(const Json& value) {
    const auto flag = value.AsBool();
    // Flags are spelled "True" and "False" through `BoolText`; other kinds keep the text that JSON
    // gives them.
    return flag ? std::string(BoolText(*flag)) : value.ToText();
}

} // namespace Utils
} // namespace TandrilSDK
