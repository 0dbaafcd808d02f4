#pragma once

#include "apps/idle/prelude.h"
#include "arcade_idle/characters/player_brain.h"
#include "arcade_idle/storages/currency_storage.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// Grants what the offers promise. A reward that lasts starts its time over when it is granted again.
class FarmRewards final : public Component {
public:
    Ref<PlayerBrain> player;
    Ref<Object> hoverboard;
    Ref<CurrencyStorage> till;

    /// The money flies from the player to its bar.
    void GiveMoney(int amount) const;
    void LendHoverboard(float seconds);
    /// The till is emptied for the player all that time.
    void HireCashier(float seconds) { _cashierSeconds = seconds; }

private:
    void OnUpdate() override;

    float _hoverboardSeconds = 0;
    float _cashierSeconds = 0;
};

} // namespace Game::Farm
