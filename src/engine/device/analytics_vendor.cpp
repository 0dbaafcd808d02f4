/*
 * Formats analytics events as single lines of text, such as "design shop value=2.5 slot=3". Fields
 * follow in their stored order, each value formatted according to the type it holds.
 */
#include "engine/device/analytics_vendor.h"

#include <array>

#include <fmt/core.h>

namespace Engine {
namespace {

// Overload resolution prefers this to the template, so an empty value never reaches fmt.
std::string TextOf(std::monostate) {
    return "none";
}

std::string TextOf(const auto& value) {
    return fmt::format("{}", value);
}

} // namespace

std::string ToString(const ProgressionEvent& event) {
    // Must keep the order of `ProgressionStatus`, whose values index it; `at` throws for a value
    // outside.
    constexpr std::array kStatusNames{"start", "complete", "fail"};
    return fmt::format("{} {} score={}", kStatusNames.at(static_cast<std::size_t>(event.status)), event.id,
                       event.score);
}

std::string ToString(const DesignEvent& event) {
    std::string line = "design " + event.id;
    // Tests for presence, so a value of 0 is still written.
    if (event.value) {
        line += fmt::format(" value={}", *event.value);
    }
    for (const auto& [name, value] : event.fields) {
        line += fmt::format(" {}={}", name, std::visit([](const auto& held) { return TextOf(held); }, value));
    }
    return line;
}

} // namespace Engine
