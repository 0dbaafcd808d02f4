/*
 * Carries a pile of items on a character, filled from output storages and emptied into input
 * storages while the character stands in a zone. `allResItems` is the list that the rest follows:
 * `_tower` places its items, and SetStackStates derives the owned currencies, the stack state and
 * the carrying animation from it, so each addition and removal makes that call. OnStart reads the
 * capacity before it fits the tower, and triggers and upgrades are ignored until the tower exists.
 * `_canDrop` and `_canCollect` space the transfers out.
 */
#include "arcade_idle/stacks/idle_stack.h"

#include <algorithm>

#include "arcade_idle/characters/character_brain_base.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/stacks/trash_ui.h"
#include "arcade_idle/storages/currency_storage.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/tags.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "framework/managers/persist_manager.h"
#include "framework/pooling/object_pools.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kJumpPower = 1;

bool Contains(const std::vector<Ref<Currency>>& currencies, Ref<Currency> currency) {
    return std::ranges::find(currencies, currency) != currencies.end();
}

// Owns its list, since it runs on after the caller has returned. It works from the last item to
// the first: three items at 0.4 seconds each get their Destroy call at 0, 0.2 and 0.4 seconds.
Routine Erase(std::vector<Ref<ResourceItem>> items, float secondsEach) {
    for (; !items.empty(); items.pop_back()) {
        if (items.back()) {
            items.back()->Destroy(secondsEach);
        }
        co_await Seconds(secondsEach / 2);
    }
}

} // namespace

// Caches the character. Methods that use `character` directly rely on having called this first.
Ref<Character> IdleStack::GetCharacter() {
    if (!character) {
        character = GetComponentInParent<Character>();
    }
    return character;
}

std::shared_ptr<CharacterPersistData> IdleStack::Record() {
    return GetCharacter()->CharacterPropsProps()->PersistData();
}

void IdleStack::OnStart() {
    if (!GetComponent<RigidBody>()) {
        GetObject().AddComponent<RigidBody>(RigidBody::Kind::Kinematic)->useGravity = false;
    }
    InitProperties();

    const Vec3 itemSize =
        collectibleCurrencies.empty() ? kZero : ResourceItem::SizeOf(collectibleCurrencies.front()->objectTemplate);
    _tower.emplace(*this, GetTransform(), itemSize).Fit(_collectCapacity);
    for (const Ref<Currency>& currency : collectibleCurrencies) {
        AddDifferentCurrency(currency);
    }
    AddStartingItems();
}

void IdleStack::OnDestroy() {
    if (_tower) {
        _tower->DestroyNodes();
    }
}

// Starts from the asset's values. The record overrides them only when the asset is this
// character's own item, so that upgrades already bought count.
void IdleStack::InitProperties() {
    if (!characterItem) {
        return;
    }
    _collectCapacity = characterItem->collectCapacity;
    _collectDuration = _dropDuration = characterItem->stackDuration;
    if (characterItem == GetCharacter()->CharacterPropsProps()->GetCharacterItem()) {
        character->InitCharacterPersistData();
        if (const auto record = Record()) {
            _collectCapacity = record->collectCapacity;
            ChangeCollectSpeed();
        }
    }
}

void IdleStack::AddStartingItems() {
    if (!startResourceItem) {
        return;
    }
    // Money in the inventory replaces the configured count, one item per unit: 120 money and a
    // capacity of 50 start a lerping tower with 50 items.
    if (const int money = IdleInventory::TotalMoney(); money > 0) {
        startingItemCount = money;
    }
    // Nodes never run out, so there the capacity is the limit.
    const int count = _tower->IsLerping() ? std::min(startingItemCount, _collectCapacity) : startingItemCount;
    while (CurrentCapacity() < count && _tower->HasPlace(CurrentCapacity())) {
        const auto item = ObjectPools::CreateObject(startResourceItem, {}, {.forceInstantiate = true});
        _tower->ChangeParent(*item, CurrentCapacity());
        item->GetTransform().SetLocalPosition(kZero);
        item->GetTransform().SetLocalRotation(kNoRotation);
        // Not AddOneItem, which would animate the item and could credit money that the inventory
        // already holds.
        AddItem(item);
    }
}

void IdleStack::OnCharacterLevelUpgrade(const std::any& obj) {
    if (_tower && IsAboutCharacter(obj, Record().get())) {
        ChangeStack();
    }
}

void IdleStack::ChangeStack() {
    _collectCapacity = Record()->collectCapacity;
    ChangeCollectSpeed();
    _tower->Fit(_collectCapacity);
    // Last, because HasRoom reads the new capacity and the refitted tower: a stack with 5 of 5
    // that grows to 8 can leave Full here.
    SetStackStates();
}

void IdleStack::ChangeCollectSpeed() {
    _collectDuration = _dropDuration = Record()->stackDuration;
}

void IdleStack::OnTriggerStay(Collider& other) {
    if (!_tower || !Tags::Has(other, Tags::kZone) || !GetCharacter()->IsZoneWaitCompleted()) {
        return;
    }
    const auto storage = other.GetComponentInParent<Storage>();
    // An AI with a target storage passes the others by; a player uses whichever one it stands in.
    if (character->characterType == CharacterType::AI && currentStorage && storage != currentStorage) {
        return;
    }
    if (const auto input = storage.As<InputStorage>(); input && _canDrop) {
        Drop(*input);
    } else if (const auto output = storage.As<OutputStorage>(); output && _canCollect) {
        Collect(*output);
    } else {
        return;
    }
    if (canStackDifferentSizedItems) {
        _tower->ReorderBySize(allResItems);
    }
}

// Gives at most one item of each currency per call, so a storage of two currencies can receive two
// items at once. Fullness is tested again before each.
void IdleStack::Drop(InputStorage& storage) {
    for (const Ref<Currency>& currency : storage.currencies) {
        if (storage.IsFull() || !Contains(ownedCurrencies, currency)) {
            continue;
        }
        Suspend(_canDrop, _dropDuration);
        const auto item = TakeLastItem(currency);
        const float flight = isDropAnimationEqualToCollectSpeed ? _dropDuration : dropAnimationSpeed;
        Engine::StartRoutine(storage, storage.AddItem(item, flight, ProduceMethod::JumpOut));
        // Takes back what AddOneItem credited on pickup.
        if (currency == economyCurrency) {
            IdleInventory::SpendMoney(item->value);
        }
    }
}

void IdleStack::Collect(OutputStorage& storage) {
    const auto newest = storage.PeekLastItem();
    if (!newest || _currentStackState == StackStates::Full) {
        return;
    }
    const bool isMoneyPile = dynamic_cast<CurrencyStorage*>(&storage) != nullptr;
    if (!isMoneyPile && !(storage.HasCurrency(_holdableCurrencies) && CanHold(*newest))) {
        return;
    }
    if (const auto item = storage.TakeLastItem()) {
        Suspend(_canCollect, _collectDuration);
        PlayCarryFeedback();
        AddOneItem(item);
    }
}

// The callback keeps a reference to the flag, so `can` must be a member, not a local.
void IdleStack::Suspend(bool& can, float seconds) {
    can = false;
    CallAfter(seconds, [&can] { can = true; });
}

// Reports the count at the moment of the call. With 3 items, TakeLastItem reports 3, as it calls
// this before the removal, and RemoveOneItem reports 2.
void IdleStack::PlayCarryFeedback() {
    if (GetCharacter()->characterType == CharacterType::Player) {
        character->PlayFeedbacks(CurrentCapacity(), _collectCapacity);
    }
}

void IdleStack::AddDifferentCurrency(Ref<Currency> currency) {
    if (!Contains(_holdableCurrencies, currency)) {
        _holdableCurrencies.push_back(currency);
    }
}

// Asks the tower for the index that the next item would get. With a capacity of 10 but only 6
// places, the stack is full at 6 items.
bool IdleStack::HasRoom() const {
    return _tower && CurrentCapacity() < _collectCapacity && _tower->HasPlace(CurrentCapacity());
}

bool IdleStack::CanHold(const ResourceItem& item) const {
    return HasRoom() && Contains(_holdableCurrencies, item.currency);
}

bool IdleStack::AddOneItem(Ref<ResourceItem> item) {
    if (!CanHold(*item)) {
        return false;
    }
    Transform& body = item->GetTransform();
    // Read before the change of parent, so that the jump can start from where the item was.
    const Vec3 from = body.Position();
    KillTweens(body);
    // The list has not grown yet, so its count is the new item's index: after 4 items, the fifth
    // gets index 4.
    _tower->ChangeParent(*item, CurrentCapacity());
    LocalRotateTo(body, kNoRotation, _collectDuration).With(Ease::Linear);
    LocalJumpTo(body, kZero, kJumpPower, _collectDuration).With(Ease::Linear).OnStart(item, [&body, from] {
        body.SetPosition(from);
    });
    AddItem(item);
    if (item->currency == economyCurrency) {
        IdleInventory::EarnMoney(item->value);
    }
    return true;
}

Ref<ResourceItem> IdleStack::RemoveOneItem(Ref<Currency> currency) {
    const auto item = RemoveItem(currency);
    if (item) {
        PlayCarryFeedback();
    }
    return item;
}

Ref<ResourceItem> IdleStack::TakeLastItem(Ref<Currency> currency) {
    if (!Contains(ownedCurrencies, currency)) {
        return {};
    }
    PlayCarryFeedback();
    return RemoveItem(currency);
}

// Stops early when the currency runs out: asked for 5 with 3 on the stack, it drops 3. Unlike
// Drop, it spends no money.
void IdleStack::DropItems(Ref<Transform> target, Ref<Currency> currency, int amount) {
    for (int dropped = 0; dropped < amount && Contains(ownedCurrencies, currency); ++dropped) {
        const auto item = RemoveOneItem(currency);
        JumpTo(item->GetTransform(), target->Position(), kJumpPower, _dropDuration)
            .With(Ease::Linear)
            .Then(item, [item] { item->GetObject().Destroy(); });
    }
}

std::vector<Ref<ResourceItem>> IdleStack::TakeAllItems() {
    auto taken = std::exchange(allResItems, {});
    if (!taken.empty()) {
        // Before Clear, so that the marker can come off its node while the node is still there.
        SetStackStates();
        _tower->Clear(taken);
        onItemRemove.Raise();
    }
    return taken;
}

void IdleStack::EraseAllItems() {
    Engine::StartRoutine(this, Erase(TakeAllItems(), eraseDuration));
}

void IdleStack::AddItem(Ref<ResourceItem> item) {
    item->SetCurrentState(ResourceItem::State::Collected);
    allResItems.push_back(item);
    SetStackStates();
    onItemAdd.Raise();
}

// Searches from the end: in [A, B, A, C], removing A takes index 2 and leaves [A, B, C]. The tween
// is killed because the item may still be flying in. CloseGap needs the list already shortened,
// and listeners hear of the removal once all is settled.
Ref<ResourceItem> IdleStack::RemoveItem(Ref<Currency> currency) {
    for (int index = CurrentCapacity() - 1; index >= 0; --index) {
        if (const auto item = allResItems[index]; item->currency == currency) {
            allResItems.erase(allResItems.begin() + index);
            KillTweens(item->GetTransform());
            item->GetTransform().SetParent(nullptr);
            HideMaxObject();
            _tower->CloseGap(index, allResItems);
            SetStackStates();
            onItemRemove.Raise();
            return item;
        }
    }
    return {};
}

void IdleStack::SetStackStates() {
    ownedCurrencies.clear();
    for (const Ref<ResourceItem>& item : allResItems) {
        if (!Contains(ownedCurrencies, item->currency)) {
            ownedCurrencies.push_back(item->currency);
        }
    }

    const bool isCarrying = !allResItems.empty();
    // Room decides before emptiness: with a capacity of 0, even an empty stack is Full.
    if (HasRoom()) {
        _currentStackState = isCarrying ? StackStates::Idle : StackStates::Empty;
        HideMaxObject();
    } else {
        _currentStackState = StackStates::Full;
        CallAfter(_collectDuration, "ActivateMaxObject");
    }

    if (stackPlace == StackPlaces::Hand) {
        GetCharacter()->CharacterPropsProps()->GetCharacterAnimator()->SetCarrying(isCarrying);
        if (isCarrying && character->characterType == CharacterType::Player &&
            PersistManager::Instance()->IsOnboardingDone()) {
            if (const auto trash = TrashUI::ExistingInstance()) {
                trash->Show();
            }
        }
    }
}

void IdleStack::ActivateMaxObject() {
    // The call arrives after a delay, in which the stack may have gained room again.
    if (!maxObject || _currentStackState != StackStates::Full) {
        return;
    }
    Transform& marker = maxObject->GetTransform();
    float height = maxObjectOffset;
    if (maxLetterType == MaxLetterType::OnLastSlot && !allResItems.empty()) {
        marker.SetParent(allResItems.back()->GetTransform().Parent());
        // An offset of 0.5 on an item 0.25 high puts the marker 0.75 above the item's parent.
        height += allResItems.back()->itemSize.y;
    } else {
        marker.SetParent(GetTransform());
    }
    marker.SetLocalPosition(kUp * height);
    maxObject->SetActive(true);
}

void IdleStack::HideMaxObject() const {
    if (maxObject && maxObject->IsActiveSelf()) {
        maxObject->SetActive(false);
        // Or it would be destroyed with the node that it hangs on.
        maxObject->GetTransform().SetParent(GetTransform());
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
