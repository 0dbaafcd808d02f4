#pragma once

#include <vector>

#include "apps/idle/prelude.h"
#include "arcade_idle/buildings/building.h"
#include "arcade_idle/buildings/crafter.h"
#include "arcade_idle/buildings/producer.h"
#include "arcade_idle/buildings/tile_machine.h"
#include "arcade_idle/items/building_item.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/object.h"
#include "framework/ui/popup.h"
#include "game_shell/doors/door_opener.h"

namespace Game::Farm {

/// Builds the farm's buildings, each with its plot, its price, and what the purchase opens.
class BuildingSite {
public:
    /// Popups go on `canvas`.
    BuildingSite(Object& level, Object& canvas) : _level(level), _canvas(canvas) {}

    Ref<Producer> AddBed(Ref<BuildingItem> item, Vec3 at);
    Ref<TileMachine> AddPress(Vec3 at);
    Ref<Crafter> AddKettle(Vec3 at);
    Ref<Building> AddFountain(Vec3 at);
    /// Its door opens for the player, who is then shown the popup through `looker`.
    Ref<Building> AddHouse(Ref<BuildingItem> item, Vec3 at, Color walls, Color roof, DoorOpener::UIType kind,
                           Ref<Popup> popup, Ref<VirtualCamera> looker, Ref<CameraBrain> brain);

    /// What is to stay hidden until the onboarding is over.
    const std::vector<Ref<Object>>& UpgradeSpots() const { return _upgradeSpots; }

private:
    void AddUpgradeSpot(Building& building, Vec3 at);

    Object& _level;
    Object& _canvas;
    std::vector<Ref<Object>> _upgradeSpots;
};

} // namespace Game::Farm
