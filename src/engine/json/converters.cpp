/*
 * Reads a value held as JSON inside a text, and turns Unix milliseconds into a UTC date text and
 * back. Both date directions share the converter's format, and failures surface as `JsonError`.
 */
#include "engine/json/converters.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

} // namespace

const std::string& StringListConverter::TextOf(const JsonReader& json) {
    const Json& value = json.Value();
    if (!value.AsString()) {
        throw JsonError(fmt::format("Not an string of array: {} {}", KindName(value.GetKind()), value.ToText()));
    }
    return *value.AsString();
}

Json DateConverter::Write(std::int64_t unixMilliseconds) const {
    // Whole seconds remain: 1999 ms becomes 1 s.
    const std::time_t seconds = unixMilliseconds / kMillisecondsPerSecond;
    std::tm date{};
    gmtime_r(&seconds, &date);
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(&date, _format.c_str());
    return text.str();
}

void DateConverter::Read(const JsonReader& json, std::int64_t& unixMilliseconds) const {
    // `strptime` sets just what the format names, so the rest stays at 1970-01-01 00:00:00;
    // "%Y-%m" with "2024-03" gives 1 March.
    const std::time_t epoch = 0;
    std::tm date{};
    gmtime_r(&epoch, &date);
    const char* rest = strptime(json.String().c_str(), _format.c_str(), &date);
    // Text left over after the format is an error too.
    if (!rest || *rest != '\0') {
        json.Fail("a date in the form " + _format);
    }
    unixMilliseconds = timegm(&date) * kMillisecondsPerSecond;
}

} // namespace Engine
