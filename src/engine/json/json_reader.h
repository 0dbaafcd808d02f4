#pragma once

#include <span>

#include "engine/json/json.h"

namespace Engine {

/// How a record treats members that it does not expect.
enum class Strictness {
    /// Unknown members are passed over, and null leaves a field as it is: for saves and for answers from outside.
    Lenient,
    /// Both are errors: for files written by hand, where they are most likely slips.
    Strict,
};

/// A place in a JSON document. It knows the way from the root, so that an error can say
/// `levels[2].price: expected a whole number, found "ten"`. A reader must not outlive the one it came from.
class JsonReader {
public:
    explicit JsonReader(const Json& root, Strictness strictness = Strictness::Lenient)
        : _value(root), _strictness(strictness) {}

    const Json& Value() const { return _value; }
    bool IsStrict() const { return _strictness == Strictness::Strict; }

    /// The reader of a member or item of this value.
    JsonReader Member(std::string_view key, const Json& value) const;
    /// The reader of a member of this object; it reads as null when the object lacks it.
    JsonReader Member(std::string_view key) const { return Member(key, _value[key]); }
    JsonReader Item(std::size_t index) const;

    /// Each of these throws `JsonError` when the value is something else.
    bool Bool() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;
    double Number() const;
    float Float() const;
    const std::string& String() const;
    const Json::Items& Items() const;
    const Json::Members& Members() const;
    void RequireItems(std::size_t count) const;
    /// The value as any type that `records.h` knows.
    template <class T>
    T As() const;

    /// Throws the `JsonError` for this place. `expected` completes "expected ...".
    [[noreturn]] void Fail(std::string_view expected) const;
    /// For a record's `Validate`: fails at the member `key` unless the condition holds.
    void Require(bool condition, std::string_view key, std::string_view expected) const;
    /// Fails at the first member that has none of these names.
    void RejectMembersOtherThan(std::span<const std::string_view> names) const;
    /// Fails with "expected one of ...".
    [[noreturn]] void FailAsNoneOf(std::span<const std::string_view> names) const;

private:
    std::string Path() const;
    [[noreturn]] void Throw(std::string_view problem) const;

    const Json& _value;
    Strictness _strictness;
    const JsonReader* _parent = nullptr;
    std::variant<std::string_view, std::size_t> _step;
};

} // namespace Engine
