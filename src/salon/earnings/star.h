#pragma once

#include "salon/earnings/item_tween.h"

namespace Game::Orchidia {

/// One point toward the next player level.
class Star final : public ItemTween {
public:
    /// Of the throw.
    Ease scatterEase = Ease::Linear;
    float duration = 0;

    /// Bounces onto the floor and collects itself.
    void Scatter(int scatterIndex);
    /// Bursts off the desk and collects itself.
    void Scat(int scatterIndex);
    /// Flies to the HUD, where it is credited and goes back to the pool.
    void Collect(int collectOrder);
};

} // namespace Game::Orchidia
