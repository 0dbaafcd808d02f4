#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A text that is not JSON, or a value that is not what its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order. To read and write typed values, see `records.h`.
class Json {
public:
    enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };

    using Items = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Members = std::vector<Member>;

    /// The deepest nesting that `Parse` accepts.
    static constexpr int kMaxDepth = 64;

    Json() = default;
    Json(std::same_as<bool> auto value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : _value(static_cast<std::int64_t>(value)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value) : _value(value) {}
    Json(const char* text) : _value(std::string(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(std::string text) : _value(std::move(text)) {}
    explicit Json(Items items) : _value(std::move(items)) {}
    explicit Json(Members members) : _value(std::move(members)) {}

    static Json ArrayOf(std::initializer_list<Json> items = {});
    /// `Json::ObjectOf({{"name", "Ada"}, {"level", 3}})`
    static Json ObjectOf(std::initializer_list<Member> members = {});

    /// Throws `JsonError` when the text is not JSON, saying at what line and column and in what key it stopped, or
    /// when it is nested too deeply.
    static Json Parse(std::string_view text);
    /// Empty where `Parse` would throw.
    static std::optional<Json> TryParse(std::string_view text);

    /// The compact text. Throws `JsonError` for a number that is not finite, which JSON cannot hold.
    std::string Dump() const;
    /// A string's own text, nothing for null, and the JSON text of anything else.
    std::string ToText() const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    /// These are empty when the value is of another kind. A whole float is an integer, and an integer a number.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsNumber() const;
    const std::string* AsString() const { return std::get_if<std::string>(&_value); }
    const Items* AsArray() const { return std::get_if<Items>(&_value); }
    const Members* AsObject() const { return std::get_if<Members>(&_value); }

    /// The member of that name (the last, if it is repeated); null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// Like `Find`, but a missing member reads as JSON null, so that lookups can be chained.
    const Json& operator[](std::string_view key) const;
    /// Replaces or appends a member. A value that is no object becomes one.
    Json& Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

/// "Null", "Boolean", "Integer", "Float", "String", "Array" or "Object".
std::string_view KindName(Json::Kind kind);

/// A member's key as an error names it: as it stands if it is a short name without control characters, and else as
/// JSON writes it, cut short, so that the message stays one readable line whatever the file holds.
std::string KeyInMessage(std::string_view key);

} // namespace Engine
