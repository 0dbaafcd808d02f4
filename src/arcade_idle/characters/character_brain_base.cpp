/*
 * Ties a brain to its record in the inventory, and finds its companion components on first use. A
 * record that the inventory already holds is taken as it is; otherwise one is made from the item,
 * and the remote settings are combined into it.
 */
#include "arcade_idle/characters/character_brain_base.h"

#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/stacks/idle_stack.h"

namespace VeskStudio::ArcadeIdleSystem {

Ref<CharacterAnimator> CharacterBrainBase::GetCharacterAnimator() {
    if (!_characterAnimator) {
        _characterAnimator = GetComponentInChildren<CharacterAnimator>();
    }
    return _characterAnimator;
}

Ref<IdleStack> CharacterBrainBase::Stacker() {
    if (!_stacker) {
        _stacker = GetComponentInChildren<IdleStack>();
    }
    return _stacker;
}

Ref<Character> CharacterBrainBase::GetCharacter() {
    if (!_character) {
        _character = GetComponent<Character>();
    }
    return _character;
}

void CharacterBrainBase::InitProperties() {
    _persistData = IdleInventory::GetCharacterData(characterItem);
    // Without an item there may be no record at all, so users of `PersistData()` must allow for
    // null.
    if (!_persistData && characterItem) {
        _persistData = std::make_shared<CharacterPersistData>(characterItem);
        LoadRemoteConfig();
    }
}

void CharacterBrainBase::LoadRemoteConfig() const {
    IdleInventory::CombineCharacterRemoteConfigs(_persistData);
}

bool IsAboutCharacter(const std::any& payload, const CharacterPersistData* record) {
    // Given a pointer, `any_cast` returns null for a payload of another type instead of throwing.
    const auto* item = std::any_cast<Ref<CharacterItem>>(&payload);
    return record && item && *item && (*item)->id == record->id;
}

} // namespace VeskStudio::ArcadeIdleSystem
