/*
 * Keeps a label at the inventory's total of one currency. The total is read afresh at the start,
 * at each later enabling and whenever the channel names this currency, and each reading also
 * punches the icon.
 */
#include "arcade_idle/hud/currency_bar.h"

#include "arcade_idle/inventory/idle_inventory.h"
#include "engine/tween/tweens.h"
#include "framework/extensions/string_extensions.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kSwollenScale = 1.2f;
constexpr float kShrunkScale = 0.8f;
constexpr float kPunchSeconds = 0.2f;

} // namespace

void CurrencyBar::OnEnable() {
    // Kept so that `OnDisable()` leaves the very channel that was joined.
    _channel = IdleInventory::Events()->onCurrencyChange;
    _channel->AddListener(this);
    // Before the start, `OnStart()` will show the total. Later enablings catch up on changes
    // missed while disabled.
    if (_wasStarted) {
        ShowTotal();
    }
}

void CurrencyBar::OnStart() {
    _wasStarted = true;
    ShowTotal();
}

void CurrencyBar::OnDisable() {
    if (_channel) {
        _channel->RemoveListener(this);
    }
}

void CurrencyBar::OnEventRaised(const std::any& item) {
    if (const auto* changed = std::any_cast<Ref<Currency>>(&item); changed && *changed == currency) {
        ShowTotal();
    }
}

void CurrencyBar::ShowTotal() {
    UpdateCurrencyAmount(IdleInventory::GetCurrencyAmountBy(currency));
}

void CurrencyBar::UpdateCurrencyAmount(int amount) {
    text->SetText(StringExtensions::ToKiloFormat(amount));
    AnimatePunch(true);
}

void CurrencyBar::AnimatePunch(bool up) {
    // Changes during a running punch update only the text, so tweens do not pile up on the icon.
    if (_punch.IsDone()) {
        _punch = ScaleTo(icon->GetTransform(), up ? kSwollenScale : kShrunkScale, kPunchSeconds).BackAndForth();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
