#pragma once

#include <any>
#include <optional>
#include <vector>

#include "arcade_idle/characters/character.h"
#include "arcade_idle/items/character_item.h"
#include "arcade_idle/stacks/stack_tower.h"

namespace VeskStudio::ArcadeIdleSystem {

class InputStorage;
class OutputStorage;
class Storage;

enum class StackStates { Empty, Idle, Full };

/// The pile that a character carries. While the character waits in a storage's trigger, the pile collects from it or
/// drops into it. It sits below the `Character`, on an object with a trigger collider of its own.
class IdleStack final : public Component, public StackLayout {
public:
    enum class MaxLetterType { OnLastSlot, OnHead };

    /// When unset, the one above it.
    Ref<Character> character;
    /// Gives capacity and speed: through the record when it is the character's own item, and otherwise as configured.
    Ref<CharacterItem> characterItem;
    /// What it carries. The first gives the size of a slot.
    std::vector<Ref<Currency>> collectibleCurrencies;
    /// Items of this currency are earned as they come, and spent as they go into a storage.
    Ref<Currency> economyCurrency;
    /// What it starts with. A player who has money starts with an item for each unit of it, as far as they fit.
    Template<ResourceItem> startResourceItem;
    int startingItemCount = 0;
    /// When set, the only storage that an AI character's stack serves.
    Ref<Storage> currentStorage;

    /// Seconds in which an erased item vanishes.
    float eraseDuration = 0.1f;
    /// Whether a dropped item flies for the time between two drops, rather than for `dropAnimationSpeed` seconds.
    bool isDropAnimationEqualToCollectSpeed = true;
    float dropAnimationSpeed = 0;
    /// For a game's own use.
    bool isCollectAnimationEqualToCollectSpeed = true;
    float collectAnimationSpeed = 0;
    Ref<Currency> protectedCurrency;

    /// Shown while it is full. Optional.
    Ref<Object> maxObject;
    MaxLetterType maxLetterType = MaxLetterType::OnLastSlot;
    float maxObjectOffset = 1;

    Signal<> onItemAdd;
    Signal<> onItemRemove;
    /// To be read only: what it carries, oldest first, and the currencies of that.
    std::vector<Ref<ResourceItem>> allResItems;
    std::vector<Ref<Currency>> ownedCurrencies;

    /// How many items it carries, and how many it can.
    int CurrentCapacity() const { return static_cast<int>(allResItems.size()); }
    int CollectCapacity() const { return _collectCapacity; }
    StackStates CurrentStackState() const { return _currentStackState; }
    Ref<Character> GetCharacter();

    /// Whether it has started, has room, and carries the item's currency.
    bool CanHold(const ResourceItem& item) const;
    /// Has the item jump on, unless it cannot be held; says which.
    bool AddOneItem(Ref<ResourceItem> item);
    /// Lets it hold one more currency.
    void AddDifferentCurrency(Ref<Currency> currency);

    /// Gives up the newest item of the currency; empty when it has none. No money is spent.
    Ref<ResourceItem> RemoveOneItem(Ref<Currency> currency);
    /// The same, at the pitch that the stack had before.
    Ref<ResourceItem> TakeLastItem(Ref<Currency> currency);
    /// Throws up to `amount` items to the target, where they are destroyed.
    void DropItems(Ref<Transform> target, Ref<Currency> currency, int amount);
    std::vector<Ref<ResourceItem>> TakeAllItems();
    /// Has every item vanish, from the top down.
    void EraseAllItems();

    /// For the inventory's channel.
    void OnCharacterLevelUpgrade(const std::any& obj);
    /// Takes capacity and speed from the record again, or only the speed.
    void ChangeStack();
    void ChangeCollectSpeed();
    /// Shows the marker, if it is still full.
    void ActivateMaxObject();
    static int FindBiggestSquareOfNumber(int n) { return StackTower::FindBiggestSquareOfNumber(n); }

    static void Describe(auto& type) { type.Method("ActivateMaxObject", &IdleStack::ActivateMaxObject); }

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnDestroy() override;

private:
    std::shared_ptr<CharacterPersistData> Record();
    void InitProperties();
    void AddStartingItems();

    void Drop(InputStorage& storage);
    void Collect(OutputStorage& storage);
    /// Clears the flag for a while.
    void Suspend(bool& can, float seconds);
    void PlayCarryFeedback();

    bool HasRoom() const;
    void AddItem(Ref<ResourceItem> item);
    /// Takes the newest item of the currency off the tower; empty when there is none.
    Ref<ResourceItem> RemoveItem(Ref<Currency> currency);
    void SetStackStates();
    void HideMaxObject() const;

    /// From the start on.
    std::optional<StackTower> _tower;
    std::vector<Ref<Currency>> _holdableCurrencies;
    StackStates _currentStackState = StackStates::Empty;
    int _collectCapacity = 10;
    float _collectDuration = 0.3f;
    float _dropDuration = 0.3f;
    bool _canCollect = true;
    bool _canDrop = true;
};

} // namespace VeskStudio::ArcadeIdleSystem
