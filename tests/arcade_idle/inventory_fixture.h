#pragma once

#include <any>
#include <functional>
#include <vector>

#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/items/resource_item.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/popup.h"
#include "tests/game_support/game_test.h"

namespace Testing {

using namespace VeskStudio;
using namespace VeskStudio::ArcadeIdleSystem;

/// An Idle game with an empty level, and an inventory with a small catalogue that is made anew at each boot.
class InventoryFixture : public GameTest {
protected:
    InventoryFixture();

    Ref<Currency> money;
    Ref<Currency> wood;
    Ref<Currency> plank;
    Template<ResourceItem> woodItem;
    Template<ResourceItem> plankItem;
    /// Makes wood, or planks from wood. Costs 100; its speed levels cost 10, 20 and 30 and give 0.5, 0.4 and 0.2 s.
    Ref<BuildingItem> mill;
    /// Its speed levels cost 10 and 20 and give 7 and 8.
    Ref<PlayerItem> you;
    /// Three for hire at 100, 150 and 300, with the player's speed levels.
    Ref<WorkerItem> porter;
    /// Has the last word on the catalogue at each boot.
    std::function<void(IdleReferences&)> configure = [](IdleReferences&) {};

    /// A track of these prices and values.
    static IdleLevelUpgrade Track(const std::vector<std::pair<int, float>>& levels);
    /// Replaces what a save file holds under its key, as another version of the game might have.
    static void Store(std::string_view key, const std::string& file, std::string_view json);
    /// What the channel carries from now on.
    const std::vector<std::any>& Hear(Ref<ObjectEvent> channel);

    static Ref<Label> AddText(Object& parent, std::string name);
    static Ref<AnimatedButton> AddButton(Object& parent, std::string name, Vec2 offset = {});
    /// The parent is part of a canvas.
    static Ref<Popup> AddPopup(Object& parent);

private:
    void AddInventory(Object& parent);

    std::map<std::uint64_t, std::vector<std::any>> _heard;
};

} // namespace Testing
