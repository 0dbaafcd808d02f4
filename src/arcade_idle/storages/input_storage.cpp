/*
 * Passes an item on to the base storage only when its currency matches; otherwise the routine ends
 * without adding it.
 */
#include "arcade_idle/storages/input_storage.h"

namespace VeskStudio::ArcadeIdleSystem {

Routine InputStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) {
    if (HasCurrency(item->currency)) {
        co_await Storage::AddItem(item, duration, produceMethod);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
