/*
 * Runs the wallet and the purchase of workers and their levels. Static calls that need data go
 * through `Loaded`, which loads the saves on first use, so they work before `Init`. A change of
 * total is made, copied and saved in `UpdateTotal`, and only then reported to listeners. Purchases
 * build on this: they check the money, change and save the record, take the price and raise their
 * event last.
 */
#include "arcade_idle/inventory/idle_inventory.h"

#include <algorithm>

#include "arcade_idle/records/attempt.h"
#include "framework/save/idle_files.h"
#include "game_shell/scenes/default_scene_names.h"
#include "game_shell/ui/menu_manager.h"

namespace VeskStudio::ArcadeIdleSystem {

void IdleInventory::OnCreate() {
    Singleton::OnCreate();
    if (!GetObject().IsDoomed() && !GetComponent<IdleReferences>()) {
        GetObject().AddComponent<IdleReferences>();
    }
}

void IdleInventory::Init() {
    // The flag is set before the work, so a call to `Init` from within it does nothing. An early
    // `Loaded` does not set it: the data can be in place well before the ready signal, which comes
    // only from here.
    if (!std::exchange(_didInit, true)) {
        LoadOnce();
        Attempt("Reporting the inventory ready", [this] { events->InvokeInventoryReady(); });
    }
}

IdleInventory& IdleInventory::Loaded() {
    IdleInventory& inventory = *Instance();
    inventory.LoadOnce();
    return inventory;
}

void IdleInventory::OnSceneLoaded(Ref<Scene> scene) const {
    if (scene->Name() == EnumName(Game::DefaultSceneNames::GameUI)) {
        // A refresh without a menu does nothing, so the text has to catch up once the UI scene is
        // loaded.
        RefreshMoneyText();
    }
}

Ref<Currency> IdleInventory::MoneyCurrency() {
    return Loaded().idleReferences->moneyCurrency;
}

void IdleInventory::RefreshMoneyText() {
    if (const auto menu = Game::MenuManager::ExistingInstance()) {
        menu->SetMoneyText(TotalMoney());
    }
}

int IdleInventory::TotalMoney() {
    return GetCurrencyAmountBy(MoneyCurrency());
}

int IdleInventory::GetCurrencyAmountBy(Ref<Currency> currency) {
    const auto& totals = Loaded().idleData.currencyTotals;
    // No currency, or one without a total, counts as 0.
    const auto found = currency ? totals.find(currency->id) : totals.end();
    return found != totals.end() ? found->second : 0;
}

void IdleInventory::EarnCurrency(int amount, Ref<Currency> currency) {
    // The currency must not be null here. The total changes first, so that listeners who ask for
    // it get the new amount.
    Instance()->UpdateTotal(currency, amount);
    Instance()->OnCurrencyChange(currency);
}

void IdleInventory::EarnMoney(int amount) {
    EarnCurrency(amount, MoneyCurrency());
    // `EarnCurrency` raises only the currency channels; the menu's money text is refreshed
    // separately.
    RefreshMoneyText();
}

int IdleInventory::SpendMoney(int amount) {
    const int deducted = Instance()->Deduct(MoneyCurrency(), amount);
    RefreshMoneyText();
    return deducted;
}

void IdleInventory::UpdateTotal(Ref<Currency> currency, int amount) {
    LoadOnce();
    idleData.AddAmount(*currency, amount);
    // Needed before the save, which writes `currencies` and not the live totals.
    idleData.Persist();
    SaveData(idleData, IdleFiles::kInventory);
}

void IdleInventory::RemoveAmount(Ref<Currency> currency, int amount) {
    // Both 5 and -5 take away 5. Negating only positive amounts also spares the smallest `int`,
    // which has no positive counterpart.
    UpdateTotal(currency, amount > 0 ? -amount : amount);
}

int IdleInventory::Deduct(Ref<Currency> currency, int amount) {
    LoadOnce();
    if (!currency || !idleData.currencyTotals.contains(currency->id)) {
        return 0;
    }
    // With a total of 30, a request for 50 takes 30 and a request for -5 takes 0. Even a deduction
    // of 0 is saved and reported.
    const int deducted = std::max(std::min(amount, idleData.currencyTotals.at(currency->id)), 0);
    RemoveAmount(currency, deducted);
    OnCurrencyChange(currency);
    return deducted;
}

void IdleInventory::OnCurrencyChange(Ref<Currency> currency) const {
    events->onCurrencyChanged.Raise(currency);
    IdleEvents::Invoke(events->onCurrencyChange, currency);
}

std::shared_ptr<CharacterPersistData> IdleInventory::GetCharacterData(Ref<CharacterItem> item) {
    return FindRecord(Characters(), item);
}

std::shared_ptr<BuildingPersistData> IdleInventory::GetBuildingData(Ref<BuildingItem> item) {
    return FindRecord(Buildings(), item);
}

void IdleInventory::CombineCharacterRemoteConfigs(const std::shared_ptr<CharacterPersistData>& record) {
    Loaded().idleData.CombineCharacterRemoteConfigs(record);
}

void IdleInventory::CombineBuildingRemoteConfigs(const std::shared_ptr<BuildingPersistData>& record) {
    Loaded().idleData.CombineBuildingRemoteConfigs(record);
}

bool IdleInventory::BuyWorker(const std::shared_ptr<CharacterPersistData>& characterData, int price, bool isFree) {
    if (!isFree && !CanBuy(price)) {
        return false;
    }
    // Its own copy: the listeners below may replace the one that the caller passed.
    const auto record = characterData; // NOLINT(performance-unnecessary-copy-initialization)
    ++record->buyCount;
    // Saved before the money is taken: an interruption between the two leaves a worker who is not
    // paid for, rather than a price paid for nothing.
    SaveData(record, record->id);
    if (!isFree) {
        SpendMoney(price);
    }
    OnCharacterBuy(record->Item());
    return true;
}

bool IdleInventory::UpgradeCharacterLevel(Ref<CharacterItem> characterItem, int price, CharacterUpgradeType type,
                                          bool isFree) {
    const auto record = GetCharacterData(characterItem);
    // `UpgradeLevel` changes the record, so it stands last and runs only once the record exists
    // and the price can be met. If it fails, nothing has been spent or saved.
    if (!record || (!isFree && !CanBuy(price)) || !record->UpgradeLevel(type).ok) {
        return false;
    }
    SaveData(record, record->id);
    if (!isFree) {
        SpendMoney(price);
    }
    // Comes after both changes, so listeners find the new level and the reduced total.
    OnCharacterLevelUpgrade(characterItem);
    return true;
}

void IdleInventory::OnCharacterBuy(Ref<CharacterItem> item) {
    IdleEvents::Invoke(Events()->onCharacterBuy, item);
}

void IdleInventory::OnCharacterLevelUpgrade(Ref<CharacterItem> item) {
    IdleEvents::Invoke(Events()->onCharacterLevelUpgrade, item);
}

} // namespace VeskStudio::ArcadeIdleSystem
