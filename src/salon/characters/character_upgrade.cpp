/*
 * Keeps one upgrade item per stat in a map and pushes their values into the `ICharacter` on the
 * same object. `OnCreate` fills the map, `OnStart` applies it, and each raise of a level applies
 * it again. The getters only read the map.
 */
#include "salon/characters/character_upgrade.h"

#include "salon/core/payloads.h"

namespace Game::Orchidia {

void CharacterUpgrade::SetStats() {
    using enum CharacterUpgradeType;
    // Movement speed, capacity and work speed each need a table in `characterItem.upgrades`,
    // because `at` throws for a missing one, where the getters answer 0.
    const auto valueOf = [this](CharacterUpgradeType stat) { return _upgrades.at(stat).GetUpgradeItemValue(); };
    _iCharacter->SetStats(characterItem.movementType, valueOf(MovementSpeed), TruncateToInt(valueOf(Capacity)),
                          valueOf(WorkSpeed));
}

void CharacterUpgrade::UpdateCharacterUpgradeItem(CharacterType characterType,
                                                  CharacterUpgradeType characterUpgradeType) {
    if (characterType == characterItem.characterType) {
        // The level goes up first, since `SetStats` reads the values afresh from the items.
        _upgrades.at(characterUpgradeType).IncreaseUpgradeLevel();
        SetStats();
    }
}

void CharacterUpgrade::OnCharacterUpgrade(const std::any& obj) {
    // The pointer form of `any_cast` yields null for another payload type, so such a message is
    // ignored instead of throwing.
    if (const auto* upgrade = std::any_cast<StatUpgrade>(&obj)) {
        UpdateCharacterUpgradeItem(upgrade->characterType, upgrade->upgradeType);
    }
}

int CharacterUpgrade::GetUpgradeLevel(CharacterUpgradeType type) const {
    const CharacterUpgradeItem* stat = Find(type);
    return stat ? stat->GetUpgradeLevel() : 0;
}

int CharacterUpgrade::GetUpgradeCost(CharacterUpgradeType type) const {
    const CharacterUpgradeItem* stat = Find(type);
    return stat ? stat->GetUpgradeCostValue() : 0;
}

int CharacterUpgrade::GetRequiredPlayerLevel(CharacterUpgradeType type) const {
    const CharacterUpgradeItem* stat = Find(type);
    return stat ? stat->GetRequiredPlayerLevel() : 0;
}

// Before the start, because the popup asks a worker for its levels in the frame in which it is hired.
void CharacterUpgrade::OnCreate() {
    _iCharacter = GetComponent<ICharacter>();
    for (const auto& [type, table] : characterItem.upgrades) {
        _upgrades.insert_or_assign(type, CharacterUpgradeItem(table, characterItem, type));
    }
}

const CharacterUpgradeItem* CharacterUpgrade::Find(CharacterUpgradeType type) const {
    const auto found = _upgrades.find(type);
    return found == _upgrades.end() ? nullptr : &found->second;
}

} // namespace Game::Orchidia
