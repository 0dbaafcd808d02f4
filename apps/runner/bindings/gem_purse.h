#pragma once

#include "apps/common/theme/gauges.h"
#include "engine/particles/particle_system.h"
#include "game_shell/doors/door_item.h"

namespace Game {

/// Ties the gates, the obstacles and the upgrades to the collectible manager's gems, and shows how many there are.
class GemPurse final : public Component {
public:
    Theme::Pill counter;
    Ref<ParticleSystem> sparkles;
    Ref<ParticleSystem> spilledGems;

    static int Gems();
    /// How many of `gems` are left behind a gate.
    static int GemsBehind(const DoorItem& gate, int gems);

    /// Sets the gems to those that the player starts with.
    static void Refill();
    static void OnGatePassed(const DoorItem& gate);
    static void OnBump();
    /// For the manager's channel.
    void OnGemsChanged();
    /// Turns the counter into one of the coins that were won.
    void ShowPrize(int coins) const;

private:
    void Pulse() const;

    int _shown = 0;
};

} // namespace Game
