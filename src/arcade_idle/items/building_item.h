#pragma once

#include "arcade_idle/items/level_upgrade.h"

namespace VeskStudio::ArcadeIdleSystem {

class ResourceItem;

enum class BuildingType { Simple, Producer, Crafter };

/// What a producer makes in one cycle.
struct ProduceItem {
    Template<ResourceItem> yieldResource;
    int amount = 1;
};

/// What a crafter makes, and from what.
struct CraftItem : ProduceItem {
    Template<ResourceItem> resource;
};

/// A share of a recipe, for games that have them.
struct Ingredient {
    Template<ResourceItem> resource;
    int amount = 1;
};

/// The configuration of a building.
class BuildingItem final : public UpgradeItem<BuildingUpgradeType> {
public:
    BuildingType buildingType = BuildingType::Simple;
    /// Seconds per cycle.
    float produceDuration = 1;
    int inputCapacity = 5;
    int outputCapacity = 5;
    ProduceItem produceItem;
    CraftItem craftItem;
    /// What unlocks it.
    Cost cost;
};

} // namespace VeskStudio::ArcadeIdleSystem
