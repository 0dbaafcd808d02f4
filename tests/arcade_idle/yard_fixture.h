#pragma once

#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "arcade_idle/tags.h"
#include "engine/physics/collider.h"
#include "tests/arcade_idle/building_fixture.h"

namespace Testing {

/// Storages, loose items and characters with stacks. Characters wait 0.1 s in a zone, and move an item in as long.
class YardFixture : public BuildingFixture {
protected:
    void SetUp() override;

    /// A pickable piece of money.
    Ref<ResourceItem> DropBill(Vec3 at, int value = 1) const;
    /// Makes the object a trigger of 2 by 2, tagged as a zone.
    static Ref<Collider> MakeZone(Object& object);

    /// A storage of the item's currency that starts with `count` of them.
    template <class T>
    Ref<T> AddStorage(
        Vec3 at, const Template<ResourceItem>& item, int count, int capacity = 20,
        const std::type_identity_t<std::function<void(T&)>>& finish = [](T&) {}) {
        Ref<T> storage;
        Build([&](Object& root) {
            storage = root.Add<T>("Storage", {.at = at});
            Stock(*storage, item, count, capacity);
            finish(*storage);
        });
        RunFrames();
        return storage;
    }

    /// Gives a brain its body, animator and a stack for money, wood and planks.
    Ref<IdleStack> Embody(Ref<CharacterBrainBase> brain, Ref<CharacterItem> item, CharacterType type) const;
    /// Builds the player at the origin and lets it start. Sets `brain` and `stack`.
    void AddCarrier(const std::function<void()>& finish = [] {});
    void PutCarrierAt(Vec3 position) const { brain->GetTransform().SetPosition(position); }
    /// Has the carrier count as walking, or as standing, where it is.
    void Fidget(bool isMoving) const;
    void Load(const Template<ResourceItem>& item, int count) const;

    Template<ResourceItem> billItem;
    Ref<PlayerBrain> brain;
    Ref<IdleStack> stack;

private:
    static void Stock(Storage& storage, const Template<ResourceItem>& item, int count, int capacity);
};

} // namespace Testing
