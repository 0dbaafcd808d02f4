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

/// The overrides of one building or character, each property once, in the order they were added: the merge applies
/// them in that order and stops at the first that makes no sense for the item.
class IdleRemotePropertyDictionary {
public:
    using value_type = std::pair<IdleRemotePropertyType, IdleRemoteLevels>;
    using const_iterator = std::vector<value_type>::const_iterator;

    /// The levels of `key`; an empty table is added at the end when it is not listed yet.
    IdleRemoteLevels& operator[](IdleRemotePropertyType key);
    /// Null when `key` is not listed.
    const IdleRemoteLevels* Find(IdleRemotePropertyType key) const;
    bool contains(IdleRemotePropertyType key) const { return Find(key) != nullptr; }

    /// Makes sure that `key` is listed, and stores there whatever levels `value` holds.
    void TryAdd(IdleRemotePropertyType key, const IdleRemotePropertyDictionary& value);

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool operator==(const IdleRemotePropertyDictionary&) const = default;

private:
    std::vector<value_type> _entries;
};

/// The overrides of all buildings or all characters, by item id.
struct IdleRemoteItems : std::map<std::string, IdleRemotePropertyDictionary> {
    /// Whether any item has an entry for it.
    bool HasPropertyType(IdleRemotePropertyType propertyType) const;
    /// Null when the item has no entry for it.
    const IdleRemoteLevels* TryGetPropertyLevels(const std::string& id, IdleRemotePropertyType propertyType) const;
};

} // namespace VeskStudio
