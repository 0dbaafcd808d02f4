/*
 * Checks JSON values while they are read and turns a mismatch into a `JsonError` that names the
 * place. Each reader made by `Member` or `Item` points back to the reader it came from and
 * remembers one step, a key or an index. The path is put together from that chain when an error is
 * thrown, so successful reads build no path text. The typed getters report through `Fail`, which
 * adds what was found, and `Throw` is the one exit that adds the path.
 */
#include "engine/json/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::size_t kLongestQuote = 40;

std::string Summary(const Json& value) {
    if (const auto* items = value.AsArray()) {
        return fmt::format("a list of {}", items->size());
    }
    if (value.AsObject()) {
        return "an object";
    }
    // A text of up to 40 bytes is quoted as JSON; a longer one is merely described, which keeps
    // messages short.
    if (const auto* text = value.AsString(); text && text->size() > kLongestQuote) {
        return "a long text";
    }
    return value.IsNull() ? "nothing" : value.Dump();
}

/// So that a message stays one line, whatever a check quotes from the file, as JSON writes them.
std::string WithControlCharactersEscaped(std::string_view text) {
    std::string line;
    for (const char letter : text) {
        if (static_cast<unsigned char>(letter) < 0x20) {
            const std::string escaped = Json(std::string(1, letter)).Dump();
            // Drops the quotes that `Dump` puts around the text: a newline comes out as four
            // characters, of which the middle two, `\n`, are copied.
            line.append(escaped, 1, escaped.size() - 2);
        } else {
            line += letter;
        }
    }
    return line;
}

} // namespace

JsonReader JsonReader::Member(std::string_view key, const Json& value) const {
    JsonReader member(value, _strictness);
    // The new reader keeps a pointer to this one and a view of the key, so both must outlive it.
    member._parent = this;
    member._step = key;
    return member;
}

JsonReader JsonReader::Item(std::size_t index) const {
    // `Items` fails for a value that is no list, and `at` throws `std::out_of_range` for an index
    // past the end. The empty key is a placeholder that the index replaces.
    JsonReader item = Member({}, Items().at(index));
    item._step = index;
    return item;
}

bool JsonReader::Bool() const {
    const auto value = _value.AsBool();
    if (!value) {
        Fail("true or false");
    }
    return *value;
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    // A float without a fraction, such as 3.0, is accepted as 3.
    const auto value = _value.AsInteger();
    if (!value) {
        Fail("a whole number");
    }
    if (*value < min || *value > max) {
        Fail(fmt::format("a whole number from {} to {}", min, max));
    }
    return *value;
}

double JsonReader::Number() const {
    const auto value = _value.AsNumber();
    if (!value) {
        Fail("a number");
    }
    return *value;
}

const std::string& JsonReader::String() const {
    if (!_value.AsString()) {
        Fail("a text");
    }
    return *_value.AsString();
}

const Json::Items& JsonReader::Items() const {
    if (!_value.AsArray()) {
        Fail("a list");
    }
    return *_value.AsArray();
}

const Json::Members& JsonReader::Members() const {
    if (!_value.AsObject()) {
        Fail("an object");
    }
    return *_value.AsObject();
}

void JsonReader::RequireItems(std::size_t count) const {
    // Asking for the kind first lets a value that is no list fail with the wanted count, and not
    // with the plain "a list" from `Items`.
    if (!_value.AsArray() || Items().size() != count) {
        Fail(fmt::format("a list of {}", count));
    }
}

void JsonReader::RequireEntries(std::size_t count, std::size_t least, std::size_t most) const {
    if (count >= least && count <= most) {
        return;
    }
    const auto entries = [](std::size_t number) {
        return fmt::format("{} {}", number, number == 1 ? "entry" : "entries");
    };
    // The default of `Entries::most` means no upper limit, so the message leaves that number out.
    if (most == std::numeric_limits<std::size_t>::max()) {
        Fail("at least " + entries(least));
    }
    // With 0 and 40 this reads "at most 40 entries", with 2 and 40 "2 to 40 entries".
    Fail(least == 0 ? "at most " + entries(most) : fmt::format("{} to {}", least, entries(most)));
}

float JsonReader::Float() const {
    // The shortest decimal form of the largest float lies a little above it.
    constexpr double kLimit = 3.4028235e38;
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::abs(Number()) > kLimit) {
        Fail("a number that fits 32 bits");
    }
    // A value such as 3.4028235e38 is slightly above the largest float, so it is clamped before
    // the cast.
    return static_cast<float>(std::clamp(Number(), -kLargest, kLargest));
}

void JsonReader::Fail(std::string_view expected) const {
    Throw(fmt::format("expected {}, found {}", expected, Summary(_value)));
}

void JsonReader::Require(bool condition, std::string_view key, std::string_view expected) const {
    if (!condition) {
        // A missing member reads as null, so the message ends in "found nothing" and still names
        // the key.
        Member(key, _value[key]).Fail(expected);
    }
}

void JsonReader::RejectMembersOtherThan(std::span<const std::string_view> names) const {
    for (const auto& [key, value] : Members()) {
        if (std::ranges::find(names, key) == names.end()) {
            // Uses `Throw` and not `Fail`, because the key is wrong here and the value found under
            // it does not matter.
            Member(key, value).Throw(fmt::format("unknown key; expected one of {}", fmt::join(names, ", ")));
        }
    }
}

void JsonReader::FailAsNoneOf(std::span<const std::string_view> names) const {
    Fail(fmt::format("one of {}", fmt::join(names, ", ")));
}

std::string JsonReader::Path() const {
    if (!_parent) {
        return {};
    }
    // The recursion runs up to the root, which adds nothing, and the steps are appended on the way
    // back: "levels", then "levels[2]", then "levels[2].price".
    const std::string parent = _parent->Path();
    if (const auto* index = std::get_if<std::size_t>(&_step)) {
        return fmt::format("{}[{}]", parent, *index);
    }
    return fmt::format("{}{}{}", parent, parent.empty() ? "" : ".", KeyInMessage(std::get<std::string_view>(_step)));
}

void JsonReader::Throw(std::string_view problem) const {
    // The whole line is escaped, path included. At the root there is no path, so the problem
    // stands alone.
    throw JsonError(WithControlCharactersEscaped(_parent ? fmt::format("{}: {}", Path(), problem) : problem));
}

} // namespace Engine
