/*
 * Ties the marker that asks for supply to the count of items the machine can spend. An item handed
 * in hides the marker at once, but it counts only when its jump has ended. Using one lowers the
 * count, shows the marker again and empties the storage's list.
 */
#include "salon/supplies/machine_storage.h"

#include "engine/tween/tweens.h"
#include "salon/supplies/storage.h"
#include "salon/supplies/swallow_item.h"

namespace Game::Orchidia {
namespace {

constexpr float kHopScale = 1.5f;
constexpr float kHopHeight = 1;
constexpr float kHopUpSeconds = 0.25f;
constexpr float kHopDownSeconds = 0.125f;

} // namespace

void MachineStorage::OnStart() {
    _contentInitialHeight = content->GetTransform().Position().y;
    content->SetActive(true);
}

void MachineStorage::OnAddResourceItem(Ref<Object> item) {
    content->SetActive(false);
    SwallowItem(item, GetTransform().Position()).Then(this, [this] {
        ++_activeResourceItemAmount;
        onAddedResourceItem.Raise();
    });
}

void MachineStorage::UseResourceItem() {
    --_activeResourceItemAmount;
    content->SetActive(true);
    storage->ClearResourceItemList();
}

void MachineStorage::GiveFeedback() {
    Transform& marker = content->GetTransform();
    _feedbackTween.Kill();
    // Heights are built from the one stored at the start, wherever a killed hop left the marker:
    // with 0.5 stored, it rises to 1.5 and lands at 0.5.
    _feedbackTween = Sequence(this)
                         .Append(ScaleTo(marker, kHopScale, kHopUpSeconds))
                         .Join(MoveYTo(marker, _contentInitialHeight + kHopHeight, kHopUpSeconds))
                         .Append(ScaleTo(marker, 1, kHopDownSeconds))
                         .Join(MoveYTo(marker, _contentInitialHeight, kHopDownSeconds));
}

} // namespace Game::Orchidia
