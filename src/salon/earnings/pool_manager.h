#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/singleton/singleton.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// One pool.
template <class T>
struct PoolItem {
    std::string itemName;
    Template<T> itemTemplate;
    /// How many copies are made at start.
    int amount = 0;
    /// The idle copies.
    std::vector<Ref<T>> stacks = {};
};

/// Keeps the stars and bills that are not in use. A pool grows when it runs out, and never shrinks.
class PoolManager final : public Singleton<PoolManager> {
public:
    static constexpr int kExecutionOrder = -100;

    /// In the order of the pool indices of `DefaultKeys`.
    std::vector<PoolItem<Component>> poolItems;

    /// An active copy; empty when that pool holds no `T`.
    template <class T>
    Ref<T> GetItem(int itemIndex) {
        return Take(itemIndex).As<T>();
    }
    /// Ignores a copy that is in the pool already.
    void Push(int itemIndex, Ref<Component> poolItemObject);

private:
    void OnStart() override;

    Ref<Component> Take(int itemIndex);
    void Grow(PoolItem<Component>& pool) const;
};

} // namespace Game::Orchidia
