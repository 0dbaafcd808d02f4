/*
 * Holds the parts of a JSON value that need no parser: building, typed access, lookup and
 * equality, plus the names used in error messages. The `As...` methods look at which alternative
 * the variant holds and convert between integers and floats where that is exact or harmless.
 * `Find` decides which member counts when a key is repeated, and `operator[]` and `Set` both go
 * through it, so the three agree.
 */
#include "engine/json/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// 2^63, the first double above the range of `std::int64_t`; a cast from there on would be
// undefined.
constexpr double kIntegerLimit = 0x1p63;

// Goes through decimal text because widening 0.1f directly gives 0.10000000149..., while its
// shortest text "0.1" reads back as the double 0.1.
double ShortestDouble(float value) {
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.begin(), text.end(), value);
    double result = value;
    std::from_chars(text.begin(), written.ptr, result);
    return result;
}

} // namespace

Json::Json(float value) : _value(ShortestDouble(value)) {}

Json Json::ArrayOf(std::initializer_list<Json> items) {
    return Json(Items(items));
}

Json Json::ObjectOf(std::initializer_list<Member> members) {
    return Json(Members(members));
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToText() const {
    if (const auto* text = AsString()) {
        return *text;
    }
    return IsNull() ? std::string() : Dump();
}

std::optional<bool> Json::AsBool() const {
    const auto* value = std::get_if<bool>(&_value);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        return *integer;
    }
    const auto* number = std::get_if<double>(&_value);
    // 3.0 passes and 3.5 does not. NaN fails the comparison with itself, and infinity, which
    // equals its own truncation, is stopped by the limit.
    if (number && std::trunc(*number) == *number && std::abs(*number) < kIntegerLimit) {
        return static_cast<std::int64_t>(*number);
    }
    return std::nullopt;
}

std::optional<double> Json::AsNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        return static_cast<double>(*integer);
    }
    const auto* number = std::get_if<double>(&_value);
    return number ? std::optional(*number) : std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
    if (const auto* members = AsObject()) {
        // Searching from the back makes the last of several equal keys win.
        for (auto member = members->rbegin(); member != members->rend(); ++member) {
            if (member->first == key) {
                return &member->second;
            }
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives the call, so the returned reference stays valid in a chain such as
    // `json["a"]["b"]`.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!AsObject()) {
        // Whatever the value held before is dropped here.
        _value = Members();
    }
    // The cast is sound because this object is not const here. Of repeated keys, the one replaced
    // is the one that `Find` returns.
    if (auto* member = const_cast<Json*>(Find(key))) {
        *member = std::move(value);
    } else {
        std::get<Members>(_value).emplace_back(key, std::move(value));
    }
    return *this;
}

bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

std::string KeyInMessage(std::string_view key) {
    // As long as the readers quote a text at most.
    constexpr std::size_t kLongestName = 40;
    const bool plain = !key.empty() && key.size() <= kLongestName &&
                       std::ranges::none_of(key, [](unsigned char letter) { return letter < 0x20 || letter == 0x7F; });
    if (plain) {
        return std::string(key);
    }
    std::string quoted = Json(std::string(key.substr(0, kLongestName))).Dump();
    // The dots go before the closing quote. The cut may split a UTF-8 character, which `Dump`
    // replaces instead of throwing.
    return key.size() > kLongestName ? quoted.insert(quoted.size() - 1, "...") : quoted;
}

std::string_view KindName(Json::Kind kind) {
    // Indexed by `Kind`, whose order must also match the alternatives of the variant in `Json`,
    // since `GetKind` casts its index.
    static constexpr std::array kNames = {"Null", "Boolean", "Integer", "Float", "String", "Array", "Object"};
    return kNames.at(static_cast<std::size_t>(kind));
}

} // namespace Engine
