#pragma once

#include "game_shell/ui/game_panel.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The HUD of the running game.
GamePanel& HudPanel();

/// Shows the shell's panels the running salon. One of these must be active in it.
class SalonView final : public Component, public ISalonView {
public:
    Ref<Transform> PlayerCameraTransform() const override;
    bool IsMainTutorialCompleted() const override;
    void GrantStar() override;
    void GrantPlayerLevel() override;
    void GrantDollars(int amount) override;
};

} // namespace Game::Orchidia
