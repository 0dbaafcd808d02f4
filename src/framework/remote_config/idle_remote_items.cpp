/*
 * Holds remote overrides in three layers: item id, then property, then a list of levels. Lookups
 * by Find and TryGetPropertyLevels leave the tables unchanged, while the index operator adds what
 * it does not find. Absent values stay distinct from zero or false throughout, both in text and in
 * JSON.
 */
#include "framework/remote_config/idle_remote_items.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/json/converters.h"

namespace VeskStudio {

using Engine::Json;

std::string IdleRemoteItem::ToString() const {
    // An absent field prints as nothing after its label: with only a cost of 50, the text is
    // "IsFibonacciIncrement: , Cost: 50, CostType: , Value: ".
    const auto textOf = [](const auto& field) { return field ? fmt::format("{}", *field) : ""; };
    const char* const flag = !isFibonacciIncrement ? "" : (*isFibonacciIncrement ? "True" : "False");
    return fmt::format("IsFibonacciIncrement: {}, Cost: {}, CostType: {}, Value: {}", flag, textOf(cost),
                       costType ? Engine::EnumName(*costType) : "", textOf(value));
}

Json IdleRemoteItem::CostTypeConverter::Write(std::optional<CostType> type) {
    return type ? Engine::EnumConverter::Write(*type) : Json();
}

void IdleRemoteItem::CostTypeConverter::Read(const Engine::JsonReader& json, std::optional<CostType>& type) {
    if (json.Value().IsNull()) {
        type.reset();
        return;
    }
    constexpr CostType kUnknown{-1};
    // Starts at -1 as a marker. If it is still there after the read, no known cost type was found,
    // and the read fails before the result is assigned.
    CostType read = kUnknown;
    Engine::EnumConverter::Read(json, read);
    if (read == kUnknown) {
        json.Fail("a cost type: Currency, Rewarded, Both or its number");
    }
    type = read;
}

IdleRemoteLevels& IdleRemotePropertyDictionary::operator[](IdleRemotePropertyType key) {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    // Adding may move the vector's storage, so a reference obtained earlier for another key must
    // not be used after a new key is added.
    return entry != _entries.end() ? entry->second : _entries.emplace_back(key, IdleRemoteLevels()).second;
}

const IdleRemoteLevels* IdleRemotePropertyDictionary::Find(IdleRemotePropertyType key) const {
    const auto entry = std::ranges::find(_entries, key, &value_type::first);
    return entry != _entries.end() ? &entry->second : nullptr;
}

void IdleRemotePropertyDictionary::TryAdd(IdleRemotePropertyType key, const IdleRemotePropertyDictionary& value) {
    IdleRemoteLevels& stored = (*this)[key];
    for (const auto& [type, levels] : value) {
        // Replaces the whole table on each pass, so with two properties in the value the second
        // one's levels remain. An empty value leaves the stored levels as they were.
        stored = levels;
    }
}

bool IdleRemoteItems::HasPropertyType(IdleRemotePropertyType propertyType) const {
    return std::ranges::any_of(*this, [&](const auto& item) { return item.second.contains(propertyType); });
}

const IdleRemoteLevels* IdleRemoteItems::TryGetPropertyLevels(const std::string& id,
                                                              IdleRemotePropertyType propertyType) const {
    const auto item = find(id);
    // Null covers both an unknown id and a missing property. A listed property with no levels
    // gives a pointer to an empty table instead.
    return item != end() ? item->second.Find(propertyType) : nullptr;
}

} // namespace VeskStudio
