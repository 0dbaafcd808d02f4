#pragma once

#include <any>
#include <memory>

#include "arcade_idle/characters/character.h"
#include "arcade_idle/characters/character_animator.h"
#include "arcade_idle/records/character_persist_data.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Binds a character to its configuration and its record. Each kind of brain decides how the character moves.
class CharacterBrainBase : public Component, public ICharacterProps {
public:
    Ref<CharacterItem> characterItem;

    Ref<CharacterItem> GetCharacterItem() const override { return characterItem; }
    /// These two are the first among the children.
    Ref<CharacterAnimator> GetCharacterAnimator() override;
    Ref<IdleStack> Stacker() override;
    Ref<Character> GetCharacter();
    std::shared_ptr<CharacterPersistData> PersistData() const override { return _persistData; }
    void SetPersistData(std::shared_ptr<CharacterPersistData> record) override { _persistData = std::move(record); }

    /// For the inventory's channel.
    virtual void OnCharacterLevelUpgrade(const std::any& obj) = 0;
    /// Takes its record from the inventory, or makes a new one.
    virtual void InitProperties();
    void LoadRemoteConfig() const;

    void OnStart() override { InitProperties(); }

private:
    Ref<IdleStack> _stacker;
    Ref<CharacterAnimator> _characterAnimator;
    Ref<Character> _character;
    std::shared_ptr<CharacterPersistData> _persistData;
};

/// Whether the payload of one of the inventory's channels is the character of that record, which may be null.
bool IsAboutCharacter(const std::any& payload, const CharacterPersistData* record);

} // namespace VeskStudio::ArcadeIdleSystem
