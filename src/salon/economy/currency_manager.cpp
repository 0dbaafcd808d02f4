/*
 * Keeps the amounts of the wallet and the point that collected bills fly to. Amounts are loaded at
 * start, and additions and removals go through one method that saves, shows and announces the
 * result. The fly-to point is an object under the player camera, placed behind the icon of the
 * first record; Initialize must create it before a bill asks for it.
 */
#include "salon/economy/currency_manager.h"

#include "engine/storage/save_store.h"
#include "game_shell/ui/hud_icon.h"
#include "salon/core/map_management.h"
#include "salon/economy/saved_values.h"

namespace Game::Orchidia {
namespace {

constexpr int kHackDollars = 1000;

void ShowAmount(const CurrencyItem& currency) {
    currency.currencyText->SetText(currency.symbol + std::to_string(currency.amount));
}

} // namespace

void CurrencyManager::OnStart() {
    for (CurrencyItem& currency : currencyStats) {
        currency.amount = LoadCount(currency.currencyKey, currency.initialAmount);
        ShowAmount(currency);
    }
}

void CurrencyManager::Initialize() {
    // A repeated call reuses the object and only hangs it under the current camera.
    if (!_dollarTargetPoint) {
        _dollarTargetPoint = Object::Create("money_ui_to_world_object").GetTransform();
    }
    _dollarTargetPoint->SetParent(MapManagement::Instance()->playerCam);
    PlaceDollarTarget();
}

Vec3 CurrencyManager::GetItemPoint() const {
    PlaceDollarTarget(); // The window may have changed its size.
    return _dollarTargetPoint->LocalPosition();
}

void CurrencyManager::PlaceDollarTarget() const {
    // The position is local, so the point must already have its parent. Record 0 is taken to be
    // the dollars.
    _dollarTargetPoint->SetLocalPosition(PointBehindIcon(*currencyStats.at(0).point));
}

Ref<Transform> CurrencyManager::GetCurrencyPoint(CurrencyType currencyType) const {
    // Searches by type, whereas GetCurrencyStat uses the type as an index; the two agree only
    // while the records keep the enum's order.
    const auto found = std::ranges::find(currencyStats, currencyType, &CurrencyItem::type);
    return found == currencyStats.end() ? nullptr : found->point;
}

CurrencyItem* CurrencyManager::GetCurrencyStat(CurrencyType currencyType) {
    const auto position = static_cast<std::size_t>(currencyType);
    if (position >= currencyStats.size()) {
        Log::Error("Target Currency Stat is null : {}", EnumName(currencyType));
        return nullptr;
    }
    return &currencyStats[position];
}

int CurrencyManager::GetAmount(CurrencyType currencyType) {
    const CurrencyItem* currency = GetCurrencyStat(currencyType);
    return currency ? currency->amount : 0;
}

void CurrencyManager::AddAmount(CurrencyType currencyType, int amount) {
    if (CurrencyItem* currency = GetCurrencyStat(currencyType)) {
        Change(*currency, amount);
        // Only income pulses the icon; spending changes the number alone.
        PulseIcon(currency->point);
    }
}

void CurrencyManager::RemoveAmount(CurrencyType currencyType, int amount) {
    if (CurrencyItem* currency = GetCurrencyStat(currencyType)) {
        // The balance is not compared here, hence the caller's duty to check it.
        Change(*currency, -amount);
    }
}

void CurrencyManager::Hack() {
    AddAmount(CurrencyType::Dollar, kHackDollars);
}

void CurrencyManager::Change(CurrencyItem& currency, int difference) const {
    // Adding in double keeps the sum itself from overflowing an int.
    currency.amount = TruncateToInt(static_cast<double>(currency.amount) + difference);
    SaveStore::Current().Save(currency.currencyKey, currency.amount);
    ShowAmount(currency);
    // Raised last, so listeners find the new amount already saved and on display.
    OnCurrencyChange.Raise(currency.type, currency.amount);
}

} // namespace Game::Orchidia
