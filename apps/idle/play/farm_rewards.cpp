/*
 * Pays out rewards and runs down the two timed ones. The public calls only set a timer or start
 * the money's flight; OnUpdate does the rest each frame.
 */
#include "apps/idle/play/farm_rewards.h"

#include "apps/idle/level/catalogue.h"
#include "arcade_idle/hud/currency_floater.h"
#include "engine/camera/camera.h"
#include "engine/scene/scenes.h"

namespace Game::Farm {

namespace {

constexpr float kHoverboardBoost = 1.5f;

} // namespace

void FarmRewards::GiveMoney(int amount) const {
    const Vec3 from{Vec2(Camera::Main()->WorldToScreenPoint(player->GetTransform().Position())), 0};
    // A floater must exist, though it may be inactive.
    FindComponent<CurrencyFloater>(Inactive::Include)->EarnCurrency(Catalogue::Current().money, from, amount);
}

void FarmRewards::LendHoverboard(float seconds) {
    _hoverboardSeconds = seconds;
}

void FarmRewards::OnUpdate() {
    if (_hoverboardSeconds > 0) {
        _hoverboardSeconds -= Time::Delta();
        // Tested after the subtraction, so the frame that uses up the time also hides the board
        // and restores the normal speed.
        const bool isRiding = _hoverboardSeconds > 0;
        hoverboard->SetActive(isRiding);
        // Each frame, since an upgrade resets the speed.
        player->forwardSpeed = player->PersistData()->movementSpeed * (isRiding ? kHoverboardBoost : 1);
    }
    if (_cashierSeconds > 0) {
        _cashierSeconds -= Time::Delta();
        till->TakeLastItem();
    }
}

} // namespace Game::Farm
