/*
 * Keeps items as a stack, the newest leaving first, and either lays each one out or hands it to
 * listeners.
 */
#include "salon/supplies/storage.h"

namespace Game::Orchidia {

bool Storage::Addable() const {
    // With a limit of 4, a count of 3 still allows one more and 4 does not. `Collect` itself
    // doesn't check.
    return transferDirection == TransferDirection::Collect || maxCapacity == kUnlimited ||
           GetResourceItemAmount() < maxCapacity;
}

void Storage::Collect(Ref<Transform> resourceItem) {
    // Listed before it is placed, so a listener that clears the list during the placing drops this
    // item too.
    _resourceItemList.push_back(resourceItem);
    PlaceResourceItem(resourceItem);
}

Ref<Transform> Storage::Release() {
    if (_resourceItemList.empty()) {
        return {};
    }
    const Ref<Transform> item = _resourceItemList.back();
    _resourceItemList.pop_back();
    if (_resourceItemList.empty()) {
        onReleaseAll.Raise();
    }
    return item;
}

void Storage::PlaceResourceItem(Ref<Transform> resourceItem) {
    if (remove) {
        onRemoveItem.Raise(resourceItem->GetObject());
    } else {
        AddElementToStack(resourceItem, 0);
    }
}

} // namespace Game::Orchidia
