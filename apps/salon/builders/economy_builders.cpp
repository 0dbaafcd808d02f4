/*
 * Adds the salon's wallet, the player's level manager and the listener for stat upgrades. Each is
 * an object of its own under `parent`, wired to what it works with: the wallet to the HUD's dollar
 * counter, the levels to effects on the player, and the listener to its event channel.
 */
#include "apps/salon/builders/economy_builders.h"

#include "apps/common/models/palette.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/models/care_effects.h"
#include "apps/salon/ui/salon_hud_view.h"
#include "engine/scene/scenes.h"
#include "salon/ui/salon_hud.h"

namespace Game::Orchidia {
namespace {

using namespace Palette;

// Emits for 0.1 seconds, and a piece lives for 1.9 at most, so the last is gone about 2 seconds
// after the start.
ParticleEffect Confetti() {
    return {.duration = 0.1f,
            .bursts = {{.minCount = 70}},
            .radius = {0.4f, 0.2f, 0.4f},
            .spread = 40,
            .speed = {6, 12},
            .gravity = 7,
            .drag = 2,
            .lifetime = {1.2f, 1.9f},
            .size = {0.18f, 0.3f},
            .spin = {200, 500},
            .colors = {kRose, kYellow, kTeal, kPurple, kSky},
            .shape = ParticleShape::Confetti};
}

} // namespace

Ref<CurrencyManager> AddWallet(Object& parent, int initialDollars) {
    // Inactive objects are searched too, so the HUD may still be hidden, but it has to exist, as
    // the counter is read below.
    const auto counter = FindComponent<DollarCounter>(Inactive::Include);
    const auto wallet = parent.Add<CurrencyManager>("Wallet");
    wallet->dontDestroy = false;
    wallet->currencyStats = {{.currencyKey = kDollarSaveKey,
                              .type = CurrencyType::Dollar,
                              .initialAmount = initialDollars,
                              .currencyText = counter->text,
                              .point = counter->icon}};
    wallet->GetObject().AddComponent<SalonView>();
    return wallet;
}

Ref<PlayerLevelManager> AddPlayerLevel(Object& parent, PlayerLevelItem levels, Object& player) {
    const auto manager = parent.Add<PlayerLevelManager>("PlayerLevel");
    manager->dontDestroy = false;
    manager->playerLevelItem = std::move(levels);
    manager->onPlayerLevelUp = SalonChannels::PlayerLevelUp();
    // Taken by value, because the elements of a braced list are const and could not be moved from.
    for (ParticleEffect effect : {Confetti(), SparkleBurst({kWhite, kGold})}) {
        // The emitters are children of the player and not of the manager, so the effects start
        // wherever she stands.
        Object& emitter = player.AddChild("LevelUpEffect", {.at = kUp});
        manager->levelUpParticles.push_back(emitter.AddComponent<ParticleSystem>(std::move(effect)));
    }
    return manager;
}

Ref<CharacterUpgradeListener> AddCharacterUpgradeListener(Object& parent, Ref<Player> player) {
    const auto listener = parent.Add<CharacterUpgradeListener>("CharacterUpgradeListener");
    listener->mainPlayer = player;
    Bind(SalonChannels::StatUpgraded(), listener, &CharacterUpgradeListener::UpdateCharacterUpgradeItem);
    return listener;
}

} // namespace Game::Orchidia
