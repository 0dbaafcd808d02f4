/*
 * Keeps one amount per type in a list that is filled on first use. Adding and removing both fetch
 * their entry through GetCurrencyAddIfNotExists, limit the result and then raise the change event.
 * The largest and smallest entries are picked from a filtered copy, and the list is saved and
 * loaded as a whole.
 */
#include "game_shell/collectibles/collectible_manager.h"

#include "engine/storage/save_store.h"
#include "framework/extensions/list_extensions.h"
#include "framework/settings/game_settings.h"

namespace Game {

using Collectibles::CurrencyItem;

void CollectibleManager::AddAmount(int amount, CollectibleItem::Type collectableType) {
    int& held = GetCurrencyAddIfNotExists(collectableType).amount;
    // A double holds every int exactly, so the sum cannot overflow before it is cut to range:
    // 2147483647 + 1 stays 2147483647. The reference is not used after the event, whose listeners
    // may add an entry and so move the list.
    held = TruncateToInt(static_cast<double>(held) + amount);
    AnnounceChange();
}

void CollectibleManager::RemoveAmount(int amount, CollectibleItem::Type type) {
    int& held = GetCurrencyAddIfNotExists(type).amount;
    // Holding 3 and removing 5 gives -2, which becomes 0. AddAmount has no such floor, so a
    // negative amount there can go below 0.
    held = std::max(0, TruncateToInt(static_cast<double>(held) - amount));
    AnnounceChange();
}

CurrencyItem& CollectibleManager::GetCurrencyAddIfNotExists(CollectibleItem::Type collectableType) {
    // Fills only an empty list. One that already has entries may lack a type, which is then
    // appended with an amount of 0.
    InitCurrencies();
    const auto found = std::ranges::find(currencies, collectableType, &CurrencyItem::type);
    return found != currencies.end() ? *found : currencies.emplace_back(collectableType);
}

float CollectibleManager::GetCollectibleType1Amount() {
    return static_cast<float>(GetCurrencyAddIfNotExists(CollectibleItem::Type::CollectibleType1).amount);
}

CurrencyItem CollectibleManager::MaxCurrencyItem() const {
    return ListExtensions::MaxElement(TypedCurrencies(), &CurrencyItem::amount);
}

CurrencyItem CollectibleManager::MinCurrencyItem() const {
    return ListExtensions::MinElement(TypedCurrencies(), &CurrencyItem::amount);
}

std::string CollectibleManager::FilePath() const {
    return GameSettings::Current().AppendFilePath(DataKey());
}

void CollectibleManager::SaveData() {
    SaveStore::Current().Save(DataKey(), currencies, FilePath());
}

void CollectibleManager::LoadData() {
    // Replaces the whole list, so references to old entries must not be kept across a load. The
    // change event is not raised here.
    currencies = SaveStore::Current().Load(DataKey(), currencies, FilePath());
}

void CollectibleManager::InitCurrencies() {
    if (!currencies.empty()) {
        return;
    }
    for (const auto& type : Enumerators<CollectibleItem::Type>()) {
        if (type.value != CollectibleItem::Type::None) {
            currencies.emplace_back(type.value);
        }
    }
}

std::vector<CurrencyItem> CollectibleManager::TypedCurrencies() const {
    std::vector<CurrencyItem> typed = currencies;
    // An entry for None can exist, since GetCurrencyAddIfNotExists adds whichever type it is asked
    // for.
    std::erase_if(typed, [](const CurrencyItem& item) { return item.type == CollectibleItem::Type::None; });
    return typed;
}

void CollectibleManager::AnnounceChange() const {
    if (onCurrencyChange) {
        onCurrencyChange->Raise();
    }
}

} // namespace Game
