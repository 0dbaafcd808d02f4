#pragma once

#include <string>
#include <vector>

#include "apps/idle/level/tables.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/items/building_item.h"
#include "arcade_idle/items/character_item.h"
#include "arcade_idle/items/idle_item.h"
#include "arcade_idle/items/level_upgrade.h"
#include "arcade_idle/items/resource_item.h"
#include "engine/core/app.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "framework/events/base_event.h"

namespace Game::Farm {

/// The farm's configuration items, filled from the table, and the templates of its goods. There is one for each app.
class Catalogue {
public:
    static const Catalogue& Current() { return App::Current().Get<Catalogue>(); }
    Catalogue();

    Ref<Currency> money;
    /// Tips, which the magnet turns into money.
    Ref<Currency> coins;
    Ref<Currency> lavender;
    Ref<Currency> oil;
    Ref<Currency> soap;

    Template<ResourceItem> bill;
    Template<ResourceItem> coin;
    Template<ResourceItem> bunch;
    Template<ResourceItem> bottle;
    Template<ResourceItem> bar;

    Ref<BuildingItem> firstBed;
    Ref<BuildingItem> secondBed;
    Ref<BuildingItem> press;
    Ref<BuildingItem> kettle;
    Ref<BuildingItem> cottage;
    Ref<BuildingItem> barn;
    Ref<BuildingItem> fountain;

    Ref<PlayerItem> player;
    /// Only gives the stack on the player's back its capacity and speed.
    Ref<PlayerItem> purse;
    /// Carries lavender to the press and the kettle.
    Ref<WorkerItem> picker;
    /// Carries oil and soap to the stall, and is upgraded with the picker.
    Ref<WorkerItem> porter;

private:
    void AddGoods(const MarketRow& market);
    void AddBuildings(const FarmTable& table);
    void AddCharacters(const FarmTable& table);
    Ref<BuildingItem> AddBuilding(const std::string& id, std::string title, const BuildingRow& row, Sprite icon) const;
    void Fill(CharacterItem& item, const CharacterRow& row) const;
    IdleLevelUpgrade TrackOf(const std::vector<LevelRow>& levels) const;
};

/// The inventory's channels.
namespace News {

inline Ref<ObjectEvent> CurrencyChange() {
    return ObjectEvent::Named("OnCurrencyChange");
}
inline Ref<ObjectEvent> BuildingUnlock() {
    return ObjectEvent::Named("OnBuildingUnlock");
}
inline Ref<ObjectEvent> BuildingLevelUpgrade() {
    return ObjectEvent::Named("OnBuildingLevelUpgrade");
}
inline Ref<ObjectEvent> CharacterBuy() {
    return ObjectEvent::Named("OnCharacterBuy");
}
inline Ref<ObjectEvent> CharacterLevelUpgrade() {
    return ObjectEvent::Named("OnCharacterLevelUpgrade");
}

} // namespace News

} // namespace Game::Farm
