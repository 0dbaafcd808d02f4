#include "game_shell/collectibles/collectible.h"

#include "game_shell/collectibles/collectible_manager.h"
#include "game_shell/tags.h"

namespace Game {

void Collectible::OnStart() {
    const auto& items = CollectibleManager::Instance()->allCollectableItems;
    if (const auto index = static_cast<std::size_t>(type); index < items.size()) {
        collectableItem = items[index];
    }
}

void Collectible::OnTriggerEnter(Collider& other) {
    // It is there until the end of the frame, and another of the player's colliders may touch it before then.
    if (Tags::Has(other, Tags::kPlayer) && !GetObject().IsDoomed()) {
        GetObject().Destroy();
        CollectibleManager::Instance()->AddAmount(valueOfCollectible, type);
    }
}

} // namespace Game
