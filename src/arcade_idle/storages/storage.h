#pragma once

#include <vector>

#include "arcade_idle/items/item_animation.h"
#include "arcade_idle/items/resource_item.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A place where items lie. What it holds counts as `Collected`, so that nobody picks it up in passing.
class Storage : public Component {
public:
    /// A storage without items is `Empty`, however many are flying in.
    enum class State { Idle, Empty, Full };

    int capacity = 0;
    /// What it accepts.
    std::vector<Ref<Currency>> currencies;
    /// Its reach: a trigger on or below its object, tagged "Zone". Workers walk to it.
    Ref<Collider> trigger;
    /// Used in turn. Each item lies at the height of its place in `items`. Without any, the storage makes one.
    std::vector<Ref<Transform>> slots;
    /// Oldest first.
    std::vector<Ref<ResourceItem>> items;
    float reArrangeDuration = 0.1f;
    Signal<Ref<ResourceItem>> onAddItem;
    Signal<Ref<ResourceItem>> onTakeItem;
    /// `CheckState` keeps these two true.
    State currentState = State::Empty;
    int itemCount = 0;

    bool IsFull() const { return currentState == State::Full; }
    bool IsEmpty() const { return currentState == State::Empty; }
    /// The places that are neither taken nor promised to an item in the air.
    int Room() const { return capacity - itemCount - _inAirItemCount; }
    bool HasCurrency(Ref<Currency> currency) const;
    /// Whether it accepts any of them.
    bool HasCurrency(const std::vector<Ref<Currency>>& any) const;

    /// Accepts the currency from now on, and takes the capacity.
    void SetFields(Ref<Currency> currency, int newCapacity);
    /// Call it after changing `items` or `capacity`.
    void CheckState();

    /// Flies the item in. Like the form that adds at once, it leaves the item alone when the storage is full.
    virtual Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod);
    void AddItem(Ref<ResourceItem> item);
    /// Makes `count` items at `from` and adds them one after another, as far as there is room.
    Routine GenerateItems(Template<ResourceItem> item, Ref<Transform> from, int count, ProduceMethod produceMethod,
                          float duration);

    /// These three are empty when the storage is.
    virtual Ref<ResourceItem> PeekLastItem() const;
    /// With a parent, the item jumps there.
    virtual Ref<ResourceItem> TakeLastItem(Ref<Transform> newParent = {}, float jumpPower = 1, float duration = 0.2f);
    virtual Ref<ResourceItem> TakeFirstItem();
    /// Gives up all its items where they lie, without raising `onTakeItem`.
    std::vector<Ref<ResourceItem>> TakeAllItems();

    void OnStart() override;

private:
    class Reservation;

    void EnsureSlot();
    void MeasureItems();
    Transform& PutOnNextSlot(ResourceItem& item);
    void Store(Ref<ResourceItem> item);
    Ref<ResourceItem> Release(Ref<ResourceItem> item, Ref<Transform> newParent, float jumpPower, float duration);
    void ReArrange() const;

    int _inAirItemCount = 0;
    Vec3 _itemSize = kZero;
};

} // namespace VeskStudio::ArcadeIdleSystem
