/*
 * Starts a transfer on the character's stack when it enters, in the direction the storage sets,
 * and stops it on exit. Colliders without a character, and characters without a stack, are
 * ignored.
 */
#include "salon/zones/storage_zone.h"

#include "engine/physics/collider.h"
#include "salon/characters/stack.h"
#include "salon/core/character.h"
#include "salon/supplies/storage.h"

namespace Game::Orchidia {
namespace {

Ref<Stack> StackOf(const Collider& collider) {
    const auto character = collider.GetComponent<ICharacter>();
    return character ? character->GetStack() : nullptr;
}

} // namespace

void StorageZone::OnTriggerEnter(Collider& other) {
    if (const auto stack = StackOf(other)) {
        stack->StartTransfer(storage, storage->transferDirection);
    }
}

void StorageZone::OnTriggerExit(Collider& other) {
    if (const auto stack = StackOf(other)) {
        stack->StopTransfer();
    }
}

} // namespace Game::Orchidia
