/*
 * Copies an item's template to the place of a spawn point.
 */
#include "arcade_idle/characters/character_spawner.h"

namespace VeskStudio::ArcadeIdleSystem {

Ref<Object> CharacterSpawner::CreateCharacter(Ref<CharacterItem> characterItem, Ref<Transform> spawnPoint) const {
    if (!characterItem || !characterItem->objectTemplate) {
        return {};
    }
    Ref<Transform> root = GetTransform();
    while (root->Parent()) {
        root = root->Parent();
    }
    // `at` is relative to the root: with an unturned, unscaled root at (10, 0, 0), a point at (12,
    // 0, 3) gives (2, 0, 3).
    return characterItem->objectTemplate.Instantiate(
        root, {.at = root->InverseTransformPoint(spawnPoint->Position()), .turn = spawnPoint->LocalEulerAngles()});
}

} // namespace VeskStudio::ArcadeIdleSystem
