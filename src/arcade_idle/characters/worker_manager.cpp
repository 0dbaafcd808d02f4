/*
 * Has the `CharacterSpawner` make one character per purchase, from the inventory's records at the
 * start and from the buy event later.
 */
#include "arcade_idle/characters/worker_manager.h"

#include "arcade_idle/characters/character_spawner.h"
#include "arcade_idle/inventory/idle_inventory.h"

namespace VeskStudio::ArcadeIdleSystem {

void WorkerManager::PrepareCharacters() const {
    for (const auto& [id, record] : IdleInventory::Characters()) {
        // A `buyCount` of 3 makes three copies; a null record makes none.
        for (int made = 0; record && record->Item() && made < record->buyCount; ++made) {
            CharacterSpawner::Instance()->CreateCharacter(record->Item(), spawnPoint);
        }
    }
}

void WorkerManager::OnCharacterBuy(const std::any& obj) const {
    if (const auto* item = std::any_cast<Ref<CharacterItem>>(&obj)) {
        CharacterSpawner::Instance()->CreateCharacter(*item, spawnPoint);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
