/*
 * Parses JSON text into a `Json` and writes it back, with nlohmann's library doing the lexing and
 * the output. For reading, `Parse` hands a `TreeBuilder` to the library's event parser. The
 * builder keeps a stack of open containers; a finished value goes into the innermost one, and a
 * closed container becomes a value of its parent. That same stack yields the key path for parse
 * errors. For writing, `Dump` first copies the tree into the library's type, which is where
 * numbers that are not finite are refused.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace Engine {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Builds a `Json` from the library parser's events.
class TreeBuilder final : public LibraryJson::json_sax_t {
public:
    // Keeps a view, so the text must outlive the builder.
    explicit TreeBuilder(std::string_view text) : _text(text) {}

    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // The library reports integers without a minus sign as unsigned. Those above the range of
        // `std::int64_t`, from 9223372036854775808 on, become floats and may lose digits.
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(std::string& name) override {
        // The null is a placeholder that `Add` overwrites once the value is complete. Until then
        // the last member's key tells `KeyPath` what is being read.
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    // The members are moved out while the argument is built, before `Close` pops the container
    // that holds them.
    bool end_object() override { return Close(Json(std::move(_open.back().members))); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(Json(std::move(_open.back().items))); }

    // Throws instead of returning false, so `Parse` needs no check of the parser's result.
    bool parse_error(std::size_t position, const std::string&, const LibraryJson::exception& error) override {
        // The library's message starts with its error id, and goes on to quote the input, which may be a secret.
        std::string_view message = error.what();
        // If there is no space, `find` gives `npos`, and adding 1 wraps to 0, so nothing is
        // removed.
        message.remove_prefix(message.find(' ') + 1);
        message = message.substr(0, message.find("; last read"));
        // Its place, where it gives one, is said below for every error alike.
        if (message.starts_with("parse error") && message.find(": ") != std::string_view::npos) {
            message.remove_prefix(message.find(": ") + 2);
        }
        const std::string problem = error.id == kNumberOverflow ? Overflow(message) : std::string(message);
        throw JsonError(fmt::format("parse error at {}{}: {}", Place(position), KeyPath(), problem));
    }

private:
    /// The library's id of "number overflow parsing '1e400'".
    static constexpr int kNumberOverflow = 406;
    static constexpr std::size_t kLongestNumber = 40;

    /// Said as a reader says what it expected.
    static std::string Overflow(std::string_view message) {
        const std::size_t open = message.find('\'');
        // Takes what lies between the first and the last quote: '1e400' gives 1e400.
        const std::string_view number = message.substr(open + 1, message.rfind('\'') - open - 1);
        return fmt::format("expected a number that fits 64 bits, found {}",
                           number.size() > kLongestNumber ? "a long number" : number);
    }

    // An object or array whose end has not been read. `isObject` says which of the two lists is in
    // use; the other stays empty.
    struct Container {
        bool isObject = false;
        Json::Items items;
        Json::Members members;
    };

    /// "line 3, column 18" of the character at that place of the text, counted from 1: the last that the parser read.
    std::string Place(std::size_t character) const {
        const std::string_view before = _text.substr(0, std::clamp<std::size_t>(character, 1, _text.size() + 1) - 1);
        const std::size_t newline = before.rfind('\n');
        const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
        return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
    }

    /// ", in levels[2].price" for the value that was being read, as a reader names it; empty at the root.
    std::string KeyPath() const {
        std::string path;
        for (const Container& open : _open) {
            if (!open.isObject) {
                // Finished items alone are in the list, so its size is the index of the one being
                // read: after two items, [2].
                path += fmt::format("[{}]", open.items.size());
            } else if (!open.members.empty()) {
                path += fmt::format("{}{}", path.empty() ? "" : ".", KeyInMessage(open.members.back().first));
            }
        }
        return path.empty() ? path : ", in " + path;
    }

    // Puts a finished value where it belongs: at the root, at the end of the open array, or into
    // the member that `key` has just appended.
    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (!_open.back().isObject) {
            _open.back().items.push_back(std::move(value));
        } else {
            _open.back().members.back().second = std::move(value);
        }
        return true;
    }

    bool Open(bool isObject) {
        // Checked before the push, so 64 containers may be open at once and the 65th throws. This
        // also bounds the recursion of `ToLibrary` for parsed values.
        if (_open.size() == Json::kMaxDepth) {
            throw JsonError(fmt::format("expected at most {} levels of nesting", Json::kMaxDepth));
        }
        _open.push_back({.isObject = isObject});
        return true;
    }

    bool Close(Json container) {
        // The pop comes first so that `Add` sees the parent. When the outermost container closes,
        // the stack is empty and the container becomes the result.
        _open.pop_back();
        return Add(std::move(container));
    }

    std::string_view _text;
    std::vector<Container> _open;
    Json _result;
};

LibraryJson ToLibrary(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: break;
        case Json::Kind::Boolean: return *json.AsBool();
        case Json::Kind::Integer: return *json.AsInteger();
        case Json::Kind::String: return *json.AsString();
        case Json::Kind::Float:
            // The library would write such a number as null without complaint, so it is refused
            // here.
            if (!std::isfinite(*json.AsNumber())) {
                throw JsonError(fmt::format("expected a finite number, found {}", *json.AsNumber()));
            }
            return *json.AsNumber();
        case Json::Kind::Array: {
            auto array = LibraryJson::array();
            for (const Json& item : *json.AsArray()) {
                array.push_back(ToLibrary(item));
            }
            return array;
        }
        case Json::Kind::Object: {
            // Appending to the member list skips the library's search for each key, which is quadratic.
            LibraryJson::object_t object;
            object.reserve(json.AsObject()->size());
            for (const auto& [key, value] : *json.AsObject()) {
                // Repeated keys are therefore all written, in their order.
                object.emplace_back(key, ToLibrary(value));
            }
            return object;
        }
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text) {
    TreeBuilder builder(text);
    // Anything but whitespace after the value is a parse error too, as the library is strict by
    // default.
    LibraryJson::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Json::Dump() const {
    // -1 asks for compact output and `false` leaves non-ASCII characters unescaped. Invalid UTF-8
    // in a string is replaced by U+FFFD; the library's default would throw.
    return ToLibrary(*this).dump(-1, ' ', false, LibraryJson::error_handler_t::replace);
}

} // namespace Engine
