/*
 * Hands out and takes back reusable copies, one list of idle ones per index. A copy in use is in
 * no list; whoever took it must push it back under the same index.
 */
#include "salon/earnings/pool_manager.h"

#include <algorithm>

namespace Game::Orchidia {

void PoolManager::OnStart() {
    for (auto& pool : poolItems) {
        for (int i = 0; i < pool.amount; ++i) {
            Grow(pool);
        }
    }
}

void PoolManager::Push(int itemIndex, Ref<Component> poolItemObject) {
    auto& idle = poolItems.at(itemIndex).stacks;
    // A copy listed twice would be handed to two users at once.
    if (std::ranges::find(idle, poolItemObject) == idle.end()) {
        idle.push_back(poolItemObject);
        poolItemObject->GetObject().SetActive(false);
        poolItemObject->GetTransform().SetParent(GetTransform());
    }
}

Ref<Component> PoolManager::Take(int itemIndex) {
    auto& pool = poolItems.at(itemIndex);
    if (pool.stacks.empty()) {
        Grow(pool);
    }
    // The copy returned last is taken first. It still hangs under this manager until the user
    // moves it.
    const Ref<Component> item = pool.stacks.back();
    pool.stacks.pop_back();
    item->GetObject().SetActive(true);
    return item;
}

void PoolManager::Grow(PoolItem<Component>& pool) const {
    pool.stacks.push_back(pool.itemTemplate.Instantiate(GetTransform(), {.active = false}));
}

} // namespace Game::Orchidia
