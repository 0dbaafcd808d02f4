#pragma once

#include "arcade_idle/items/character_item.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Makes characters from their templates. It belongs to its level, and they go with it.
class CharacterSpawner final : public Singleton<CharacterSpawner> {
public:
    CharacterSpawner() { dontDestroy = false; }

    /// A copy at the spawn point, under the root of this object's hierarchy; empty for an item without a template.
    Ref<Object> CreateCharacter(Ref<CharacterItem> characterItem, Ref<Transform> spawnPoint) const;
};

} // namespace VeskStudio::ArcadeIdleSystem
