#pragma once

#include "salon/core/salon_types.h"
#include "salon/zones/interaction_zone.h"

namespace Game::Orchidia {

/// A zone with hooks for a popup about the player or the workers. The salon opens that popup from the HUD instead.
class PopUpTriggerZone final : public InteractionZone {
public:
    CharacterType popUpType = CharacterType::Player;

    void OnTriggerPopUp(Ref<ISnapper> snapper) {}
    void ClosePopUp() {}
};

} // namespace Game::Orchidia
