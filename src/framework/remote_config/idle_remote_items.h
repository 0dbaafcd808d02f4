#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/json_reader.h"
#include "framework/remote_config/idle_types.h"

namespace VeskStudio {

/// The remote override of one level. What is absent keeps its local value.
struct IdleRemoteItem {
    std::optional<bool> isFibonacciIncrement = {};
    std::optional<int> cost = {};
    std::optional<int> purchaseCount = {};
    std::optional<CostType> costType = {};
    std::optional<float> value = {};

    std::string ToString() const;
    bool operator==(const IdleRemoteItem&) const = default;

    /// A cost type by name or number; an unknown one fails the read.
    struct CostTypeConverter {
        static Engine::Json Write(std::optional<CostType> type);
        static void Read(const Engine::JsonReader& json, std::optional<CostType>& type);
    };

    static void Describe(auto& type) {
        type.Field("fib", &IdleRemoteItem::isFibonacciIncrement);
        type.Field("cost", &IdleRemoteItem::cost);
        type.Field("count", &IdleRemoteItem::purchaseCount);
        type.Field("cost_type", &IdleRemoteItem::costType, CostTypeConverter());
        type.Field("value", &IdleRemoteItem::value);
    }
};

/// Overrides by level number, each number once, in the order they arrived.
using IdleRemoteLevels = std::vector<std::pair<int, IdleRemoteItem>>;

/// The overrides of one building or character.
struct IdleRemotePropertyDictionary : std::map<IdleRemotePropertyType, IdleRemoteLevels> {
    /// Makes sure that `key` is listed, and stores there whatever levels `value` holds.
    void TryAdd(IdleRemotePropertyType key, const IdleRemotePropertyDictionary& value);
};

/// The overrides of all buildings or all characters, by item id.
struct IdleRemoteItems : std::map<std::string, IdleRemotePropertyDictionary> {
    /// Whether any item has an entry for it.
    bool HasPropertyType(IdleRemotePropertyType propertyType) const;
    /// Null when the item has no entry for it.
    const IdleRemoteLevels* TryGetPropertyLevels(const std::string& id, IdleRemotePropertyType propertyType) const;
};

} // namespace VeskStudio
