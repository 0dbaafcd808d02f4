#pragma once

#include <vector>

#include "salon/core/salon_types.h"
#include "salon/supplies/alignment.h"

namespace Game::Orchidia {

/// Holds supply items: on a rack, in a character's arms, or only for the moment before a machine or the trash takes
/// them.
class Storage final : public Alignment {
public:
    static constexpr int kUnlimited = -1;

    TransferDirection transferDirection = TransferDirection::Collect;
    /// Limits only a storage that characters put items into.
    int maxCapacity = kUnlimited;
    /// Items are handed to `onRemoveItem` instead of being laid out. They count until the list is cleared.
    bool remove = false;
    Signal<Ref<Object>> onRemoveItem;
    /// The last item has been taken.
    Signal<> onReleaseAll;

    bool Addable() const;
    int GetResourceItemAmount() const { return static_cast<int>(_resourceItemList.size()); }

    void Collect(Ref<Transform> resourceItem);
    /// The newest item; empty when there is none.
    Ref<Transform> Release();
    void PlaceResourceItem(Ref<Transform> resourceItem);
    /// Forgets the items and leaves their objects alone.
    void ClearResourceItemList() { _resourceItemList.clear(); }

private:
    std::vector<Ref<Transform>> _resourceItemList;
};

} // namespace Game::Orchidia
