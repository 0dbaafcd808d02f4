#pragma once

#include <limits>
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

/// How many entries a list, or the members of a map, may have in a file written by hand. Beside the field, say why:
///
///     // Each is a door of its own on the road.
///     type.Field("gates", &Course::gates, Entries{.most = 40});
///
/// Saves and answers from outside are read without it.
struct Entries {
    std::size_t least = 0;
    std::size_t most = std::numeric_limits<std::size_t>::max();
};

/// A field that a file written by hand may leave out, though its default would not pass as `{}`: the default plays,
/// and is not checked. Say why beside the field.
struct MayBeLeftOut {};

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
    /// Fails here unless `count`, the entries of this value or of the default that stands for it, lies from `least` to
    /// `most`.
    void RequireEntries(std::size_t count, std::size_t least, std::size_t most) const;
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
