#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "framework/singleton/singleton.h"
#include "salon/core/salon_types.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// One currency of the wallet, with its place in the HUD.
struct CurrencyItem {
    /// The key that the amount is saved under.
    std::string currencyKey;
    CurrencyType type = CurrencyType::Dollar;
    int initialAmount = 0;
    /// Stands before the number.
    std::string symbol;
    int amount = 0;
    Ref<Label> currencyText;
    /// The icon.
    Ref<Transform> point;
};

/// The salon's wallet. Every change is saved at once.
class CurrencyManager final : public Singleton<CurrencyManager> {
public:
    /// The amounts are loaded before the rest of the salon starts.
    static constexpr int kExecutionOrder = -100;

    /// In the order of `CurrencyType`.
    std::vector<CurrencyItem> currencyStats;
    /// Carries the new amount.
    Signal<CurrencyType, int> OnCurrencyChange;

    /// Hangs the point that bills fly to under the player camera.
    void Initialize();
    /// That point, in the player camera's space.
    Vec3 GetItemPoint() const;
    /// The currency's icon; empty when the wallet has no such currency.
    Ref<Transform> GetCurrencyPoint(CurrencyType currencyType) const;

    /// Logs an error and gives null for a currency without a record, which counts as empty and cannot change.
    CurrencyItem* GetCurrencyStat(CurrencyType currencyType);
    int GetAmount(CurrencyType currencyType);
    void AddAmount(CurrencyType currencyType, int amount);
    /// The caller makes sure that the wallet holds that much.
    void RemoveAmount(CurrencyType currencyType, int amount);

    /// Debug actions.
    void Hack(CurrencyType type, int amount) { AddAmount(type, amount); }
    void Hack();

private:
    void OnStart() override;

    void PlaceDollarTarget() const;
    void Change(CurrencyItem& currency, int difference) const;

    Ref<Transform> _dollarTargetPoint;
};

} // namespace Game::Orchidia
