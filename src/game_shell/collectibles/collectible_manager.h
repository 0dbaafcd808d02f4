#pragma once

#include <vector>

#include "framework/events/base_event.h"
#include "framework/save/save_data.h"
#include "framework/singleton/singleton.h"
#include "game_shell/collectibles/collectible_item.h"

namespace Game {

/// Counts what the runner has picked up, by type. It saves and loads only when it is asked to.
class CollectibleManager final : public Singleton<CollectibleManager>, public ISaveData {
public:
    std::vector<Collectibles::CurrencyItem> currencies;
    /// Indexed by the number of a type, so the first entry is that of `None`.
    std::vector<CollectibleItem> allCollectableItems;
    /// Optional.
    Ref<VoidEvent> onCurrencyChange;

    /// Amounts stop at the ends of `int`, and removing never takes one below 0.
    void AddAmount(int amount, CollectibleItem::Type collectableType);
    void RemoveAmount(int amount, CollectibleItem::Type type);

    /// The reference is good until the next entry is added.
    Collectibles::CurrencyItem& GetCurrencyAddIfNotExists(CollectibleItem::Type collectableType);
    float GetCollectibleType1Amount();
    /// Among the entries that have a type; of equal ones, the earlier. Both throw when there is none.
    Collectibles::CurrencyItem MaxCurrencyItem() const;
    Collectibles::CurrencyItem MinCurrencyItem() const;

    /// Hooks that do nothing in the template.
    void SetTotalCollectibleCount() const {}
    void GetTotalCollectibleCount() const {}

    std::string DataKey() const override { return "CollectibleData"; }
    std::string FilePath() const;
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override { InitCurrencies(); }

    void InitCurrencies();
    std::vector<Collectibles::CurrencyItem> TypedCurrencies() const;
    void AnnounceChange() const;
};

} // namespace Game
