#pragma once

#include "salon/economy/currency_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/upgrades/character_upgrade_listener.h"

namespace Game::Orchidia {

// The managers of one salon's money and levels. They need the salon's HUD (`AddSalonHud`) to be loaded.

inline constexpr const char* kDollarSaveKey = "currency_dollar";

/// Also adds what shows the salon to the shell's panels.
Ref<CurrencyManager> AddWallet(Object& parent, int initialDollars = 0);

/// Confetti flies up around `player` at each new level.
Ref<PlayerLevelManager> AddPlayerLevel(Object& parent, PlayerLevelItem levels, Object& player);

/// The workers' ear on the stat-upgrade channel.
Ref<CharacterUpgradeListener> AddCharacterUpgradeListener(Object& parent, Ref<Player> player);

} // namespace Game::Orchidia
