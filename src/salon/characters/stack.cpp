/*
 * Runs a repeating countdown that moves at most one item per step between `mineStorage` and
 * another storage. The direction is fixed when a transfer starts, and each step checks permission,
 * capacity and room anew.
 */
#include "salon/characters/stack.h"

#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "salon/supplies/storage.h"

namespace Game::Orchidia {

void Stack::StartTransfer(Ref<Storage> storage, TransferDirection transferDirection) {
    if (std::exchange(_inTransfer, true)) {
        return;
    }
    const bool collecting = transferDirection == TransferDirection::Collect;
    _fromStorage = collecting ? storage : mineStorage;
    _toStorage = collecting ? mineStorage : storage;
    StartTransferSequence();
}

void Stack::StopTransfer() {
    _inTransfer = false;
    _transferTween.Kill();
}

void Stack::SetCapacity(int capacity) {
    _capacity = capacity;
    maxCapacity->SetActive(false);
}

int Stack::GetResourceItemAmount() const {
    return mineStorage->GetResourceItemAmount();
}

void Stack::StartTransferSequence() {
    // Scheduled before the checks, so a step that is refused or finds no room is simply tried
    // again after `resourceCollectRate` seconds.
    _transferTween = Countdown(this, resourceCollectRate).Then(this, &Stack::StartTransferSequence);
    const bool releasing = _fromStorage == mineStorage;
    if (mayUse && !mayUse(releasing ? *_toStorage : *_fromStorage)) {
        return;
    }
    if (releasing) {
        maxCapacity->SetActive(false);
    } else if (GetResourceItemAmount() >= _capacity) {
        maxCapacity->SetActive(true);
        // Also kills the countdown scheduled above. Stopping before the signal is raised lets a
        // handler start a new transfer, which would otherwise be ignored.
        StopTransfer();
        mineCapacityIsFull.Raise();
        return;
    }
    if (_toStorage->Addable()) {
        MoveItem();
    }
}

void Stack::MoveItem() {
    const Ref<Transform> item = _fromStorage->Release();
    if (!item) {
        return;
    }
    _toStorage->Collect(item);

    const TransportStatus status = GetResourceItemAmount() > 0 ? TransportStatus::Transport : TransportStatus::Empty;
    // Raised only when the stack turns from empty to carrying or back, so a second or third item
    // raises nothing.
    if (std::exchange(_transportStatus, status) != status) {
        onStatusChange.Raise(status);
    }
    if (!worker) {
        SoundManager::Instance()->PlaySound(SoundSlot::kStackTransfer);
        FeedbackManager::Instance()->GenerateHaptic(HapticType::MediumImpact);
    }
}

} // namespace Game::Orchidia
