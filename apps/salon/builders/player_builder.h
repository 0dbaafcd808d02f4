#pragma once

#include "engine/json/json_reader.h"
#include "salon/characters/character_item.h"
#include "salon/characters/player.h"

namespace Game::Orchidia {

struct PlayerTuning {
    CharacterItem item;
    /// Seconds for each bottle that is picked up or put down.
    float resourceCollectRate = 0.2f;
    /// Seconds for each of a payment's ten pulses.
    float currencySpawnRate = 0.08f;

    static void Describe(auto& type) {
        type.Field("item", &PlayerTuning::item);
        type.Field("resourceCollectRate", &PlayerTuning::resourceCollectRate);
        type.Field("currencySpawnRate", &PlayerTuning::currencySpawnRate);
    }
    void Validate(const JsonReader& json) const {
        json.Require(item.characterType == CharacterType::Player, "item", "the character type Player");
    }
};

/// Adds the avatar, and beside it the trail of dust that follows it. It hears the stat upgrades by itself.
Ref<Player> AddPlayer(Object& parent, const Placement& start, const PlayerTuning& tuning);

} // namespace Game::Orchidia
