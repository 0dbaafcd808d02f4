/*
 * Turns one JSON text into another with a single random change. MutateText parses the text and
 * dumps the result; in between, Mutate and MutateOneOf call each other to walk down one random
 * path until something on it is replaced, dropped or repeated. A string that holds JSON leads back
 * into MutateText. The caller's random generator picks the path and must outlive the mutator.
 */
#include "tests/fuzz/support/json_mutator.h"

#include <array>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Fuzz {

using Engine::Json;

namespace {

constexpr float kReplaceChance = 0.1f;
constexpr float kDropChance = 0.1f;
constexpr float kRepeatChance = 0.1f;
constexpr std::size_t kMostGrowth = 32;

constexpr std::array kAwkwardNumbers = {"0",
                                        "1",
                                        "-1",
                                        "2",
                                        "7",
                                        "204",
                                        "0.5",
                                        "1e9",
                                        "2147483647",
                                        "-2147483648",
                                        "4294967296",
                                        "9223372036854775807",
                                        "-9223372036854775808",
                                        "1e-40",
                                        "3e38",
                                        "1e300"};
constexpr std::array kOtherKinds = {"null", "true", "false", "-1", "0.5", R"("")", R"("{}")", "[]", "[null]", "{}"};

Json& ValueOf(Json& item) {
    return item;
}

Json& ValueOf(Json::Member& member) {
    return member.second;
}

} // namespace

std::optional<std::string> JsonMutator::MutateText(std::string_view text) {
    const auto json = Json::TryParse(text);
    return json ? std::optional(Mutate(*json).Dump()) : std::nullopt;
}

// The count must be above zero, or there is no index to return. The calls in this class meet that
// by turning empty containers away first.
std::size_t JsonMutator::IndexBelow(std::size_t count) {
    return static_cast<std::size_t>(_random.Range(0, static_cast<int>(count)));
}

Json JsonMutator::Mutate(const Json& json) {
    // Drawn again at each level, so deep values are reached less often: an element of a top-level
    // array is visited with a chance of 0.9 times 0.8, which is 0.72.
    if (_random.Value() >= kReplaceChance) {
        if (const auto* items = json.AsArray(); items && !items->empty()) {
            return MutateOneOf(*items);
        }
        if (const auto* members = json.AsObject(); members && !members->empty()) {
            return MutateOneOf(*members);
        }
        if (const auto* text = json.AsString()) {
            return MutateString(*text);
        }
        if (const auto flag = json.AsBool()) {
            return !*flag;
        }
        if (json.AsNumber()) {
            return Json::Parse(kAwkwardNumbers[IndexBelow(kAwkwardNumbers.size())]);
        }
    }
    // Null and empty containers end here too, since no branch above returns for them.
    return Json::Parse(kOtherKinds[IndexBelow(kOtherKinds.size())]);
}

template <class Elements>
Json JsonMutator::MutateOneOf(Elements elements) {
    const auto chosen = elements.begin() + static_cast<std::ptrdiff_t>(IndexBelow(elements.size()));
    if (const float dice = _random.Value(); dice < kDropChance) {
        elements.erase(chosen);
    } else if (dice < kDropChance + kRepeatChance) {
        elements.push_back(*chosen);
    } else {
        ValueOf(*chosen) = Mutate(ValueOf(*chosen));
    }
    return Json(std::move(elements));
}

Json JsonMutator::MutateString(std::string text) {
    // Text that starts like JSON but does not parse falls through to the change of bytes.
    if (auto nested = text.starts_with('{') || text.starts_with('[') ? MutateText(text) : std::nullopt) {
        return std::move(*nested);
    }
    const std::size_t size = text.size();
    // The mutator works in place and may fill the size it is given, so the room must exist first:
    // 5 bytes get a buffer of 37, which is then cut to the length returned.
    text.resize(size + kMostGrowth);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

} // namespace Fuzz
