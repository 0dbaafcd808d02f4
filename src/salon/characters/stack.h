#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class Storage;

/// What a character carries. It moves items one at a time between itself and the storage that the character stands at.
class Stack final : public Component {
public:
    Ref<Storage> mineStorage;
    /// Seconds per item.
    float resourceCollectRate = 0;
    /// The sign that says it is full.
    Ref<Object> maxCapacity;
    /// A worker's stack makes no sound.
    bool worker = false;
    Signal<TransportStatus> onStatusChange;
    Signal<> mineCapacityIsFull;
    /// If set, items move only while this agrees to the other storage.
    std::function<bool(const Storage&)> mayUse;

    /// Goes on until it is stopped or the stack is full, also while there is nothing to move.
    /// Ignored while a transfer runs.
    void StartTransfer(Ref<Storage> storage, TransferDirection transferDirection);
    void StopTransfer();
    void SetCapacity(int capacity);
    int GetResourceItemAmount() const;

private:
    void StartTransferSequence();
    void MoveItem();

    Ref<Storage> _fromStorage;
    Ref<Storage> _toStorage;
    Tween _transferTween;
    bool _inTransfer = false;
    TransportStatus _transportStatus = TransportStatus::Empty;
    int _capacity = 0;
};

} // namespace Game::Orchidia
