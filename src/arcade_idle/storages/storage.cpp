/*
 * Keeps a stack of items and the state derived from it. An added item is put under a slot and
 * marked as collected, flies in if asked to, and is then stored, which moves the stack into order
 * and raises `onAddItem`. Single takes go through `Release`, which does the reverse. An item in
 * the air holds a `Reservation`, so that `Room` counts its place before it lands. `CheckState` has
 * to follow each change, because the other methods rely on the count and state it sets.
 */
#include "arcade_idle/storages/storage.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "framework/pooling/object_pools.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Holds a place for an item in the air, and gives it back however the flight ends.
class Storage::Reservation {
public:
    explicit Reservation(Storage& storage) : _storage(storage) { Change(1); }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;
    ~Reservation() { Change(-1); }

private:
    void Change(int by) const {
        // The storage may be destroyed during the flight, and then there is no count left to
        // correct.
        if (_storage) {
            _storage->_inAirItemCount += by;
            _storage->CheckState();
        }
    }

    Ref<Storage> _storage;
};

void Storage::OnStart() {
    EnsureSlot();
    MeasureItems();
    CheckState();
    for (const Ref<ResourceItem>& item : items) {
        item->SetCurrentState(ResourceItem::State::Collected);
    }
}

// Runs before each placing as well as at the start, since `PutOnNextSlot` divides by the number of
// slots and an item may come before `OnStart`.
void Storage::EnsureSlot() {
    std::erase(slots, nullptr);
    if (slots.empty()) {
        slots.emplace_back(GetObject().AddChild("DefaultSlot").GetTransform());
    }
}

// Only the first currency sets the height of a layer, until a flying item that joins others in its
// slot brings its own size.
void Storage::MeasureItems() {
    if (!currencies.empty() && currencies.front()) {
        _itemSize = ResourceItem::SizeOf(currencies.front()->objectTemplate);
    }
}

bool Storage::HasCurrency(Ref<Currency> currency) const {
    return std::ranges::find(currencies, currency) != currencies.end();
}

bool Storage::HasCurrency(const std::vector<Ref<Currency>>& any) const {
    return std::ranges::find_first_of(currencies, any) != currencies.end();
}

// A currency that is already accepted is not added twice, but the capacity is replaced in either
// case.
void Storage::SetFields(Ref<Currency> currency, int newCapacity) {
    if (!HasCurrency(currency)) {
        currencies.push_back(currency);
        MeasureItems();
    }
    capacity = newCapacity;
    CheckState();
}

void Storage::CheckState() {
    std::erase(items, nullptr);
    itemCount = static_cast<int>(items.size());
    if (itemCount == 0) {
        currentState = State::Empty;
    } else {
        // Items in the air count too: with a capacity of 5, three stored and two flying leave 5 -
        // 3 - 2 = 0, so the storage is full.
        currentState = Room() > 0 ? State::Idle : State::Full;
    }
}

Routine Storage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) {
    if (IsFull()) {
        co_return;
    }
    Vec3 target = kZero;
    // The new item is already a child here, so more than one child means that the slot held
    // something before.
    if (PutOnNextSlot(*item).ChildCount() > 1) {
        _itemSize = item->itemSize;
        _itemSize.y *= item->GetTransform().LocalScale().y;
        // Worked out before the reservation below, or the item would count itself. With two items
        // stored, one in the air and a height of 0.5, it flies to 1.5.
        target.y = _itemSize.y * static_cast<float>(itemCount + _inAirItemCount);
    }

    // The routine is its caller's, and may outlive the storage.
    const Ref self = this;
    {
        // The block ends the reservation before `Store`, so that the landed item is not counted
        // both as flying and as stored.
        const Reservation place(*this);
        co_await ItemAnimation::ApplyProduceMethod(item, target, duration, produceMethod);
    }
    if (self && item) {
        Store(item);
    }
    co_await NextFrame();
}

void Storage::AddItem(Ref<ResourceItem> item) {
    if (!IsFull()) {
        PutOnNextSlot(*item);
        Store(item);
    }
}

Transform& Storage::PutOnNextSlot(ResourceItem& item) {
    EnsureSlot();
    // Goes by the number stored: with 3 slots and 5 items, the next one goes to slot 5 % 3 = 2.
    Transform& slot = *slots[items.size() % slots.size()];
    item.SetCurrentState(ResourceItem::State::Collected);
    item.GetTransform().SetParent(slot);
    return slot;
}

// `ReArrange` loops up to `itemCount`, so `CheckState` has to come first. Listeners are told last
// and find the item counted.
void Storage::Store(Ref<ResourceItem> item) {
    items.push_back(item);
    CheckState();
    ReArrange();
    onAddItem.Raise(item);
}

Routine Storage::GenerateItems(Template<ResourceItem> item, Ref<Transform> from, int count, ProduceMethod produceMethod,
                               float duration) {
    const Ref self = this;
    // Tested again for each item, as the storage may fill up or be destroyed while the last one
    // was flying.
    for (int made = 0; made < count && self && !IsFull(); ++made) {
        const auto fresh = ObjectPools::CreateObject(item, from, {.forceInstantiate = true});
        fresh->GetTransform().SetLocalPosition(kZero);
        co_await AddItem(fresh, duration, produceMethod);
    }
}

Ref<ResourceItem> Storage::PeekLastItem() const {
    return items.empty() ? nullptr : items.back();
}

Ref<ResourceItem> Storage::TakeLastItem(Ref<Transform> newParent, float jumpPower, float duration) {
    // Drops destroyed items first, so that the last entry is one that still exists.
    CheckState();
    return IsEmpty() ? nullptr : Release(items.back(), newParent, jumpPower, duration);
}

Ref<ResourceItem> Storage::TakeFirstItem() {
    CheckState();
    return IsEmpty() ? nullptr : Release(items.front(), nullptr, 0, 0);
}

// Takes the item by value, because callers pass an element of `items` and the erase below removes
// that element.
Ref<ResourceItem> Storage::Release(Ref<ResourceItem> item, Ref<Transform> newParent, float jumpPower, float duration) {
    Transform& transform = item->GetTransform();
    // A move begun by `ReArrange` would otherwise go on pulling the item after it has changed
    // parents.
    KillTweens(transform);
    transform.SetParent(newParent);
    if (newParent) {
        LocalJumpTo(transform, kZero, jumpPower, duration).With(Ease::Linear);
    }
    std::erase(items, item);
    CheckState();
    ReArrange();
    onTakeItem.Raise(item);
    return item;
}

std::vector<Ref<ResourceItem>> Storage::TakeAllItems() {
    std::erase(items, nullptr);
    auto taken = std::exchange(items, {});
    CheckState();
    return taken;
}

// An item's height follows its index: with a height of 0.5, index 3 lies at 1.5. Taking the first
// item therefore lowers all the others by one layer, while taking the last moves none that already
// lie in place.
void Storage::ReArrange() const {
    for (int index = 0; index < itemCount; ++index) {
        Transform& item = items[index]->GetTransform();
        const Vec3 place{0, _itemSize.y * static_cast<float>(index), 0};
        KillTweens(item);
        if (item.LocalPosition() != place) {
            LocalMoveTo(item, place, reArrangeDuration);
        }
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
