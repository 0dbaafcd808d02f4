#pragma once

#include "arcade_idle/buildings/building.h"
#include "arcade_idle/characters/character.h"
#include "tests/arcade_idle/inventory_fixture.h"

namespace Testing {

/// Buildings on bare ground, and a player who is put into their zones.
class BuildingFixture : public InventoryFixture {
protected:
    /// Builds a building of the mill's item that is for sale, with a drop zone, a "Hut" to open and a "Site" to
    /// clear, and lets it start.
    template <class T = Building>
    Ref<T> AddBuilding(const std::type_identity_t<std::function<void(T&)>>& finish = [](T&) {}) {
        Ref<T> building;
        Build([&](Object& root) {
            building = root.AddComponent<T>();
            Furnish(*building, mill);
            finish(*building);
        });
        RunFrames(3);
        return building;
    }

    /// Gives the building the above, on a spot of its own.
    void Furnish(Building& building, Ref<BuildingItem> item);
    static Ref<Zone> AddWaitZone(Building& building);
    static Object& Part(Ref<Building> building, std::string_view name);

    /// Made on first use after each boot.
    Character& Player();
    /// Both move the player at once, and run no frame.
    void StepInto(Ref<Zone> zone);
    void StepOut();

private:
    Ref<Character> _player;
    float _nextSpot = 0;
};

} // namespace Testing
