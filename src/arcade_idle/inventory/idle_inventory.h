#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "arcade_idle/inventory/idle_data.h"
#include "arcade_idle/inventory/idle_events.h"
#include "framework/singleton/singleton.h"
#include "game_shell/money/idle_wallet.h"

namespace VeskStudio::ArcadeIdleSystem {

class Building;

/// Owns the currency totals and the records of buildings and characters, and saves every change at once.
/// A save or load that fails is a warning, and the game goes on. Whoever asks before its start has it load early.
class IdleInventory final : public Singleton<IdleInventory>, public Game::IIdleWallet {
public:
    static constexpr int kExecutionOrder = -10;

    /// When unset, the one on this object.
    Ref<IdleReferences> idleReferences;
    Ref<IdleEvents> events;
    IdleData idleData;

    static int TotalMoney();
    static bool CanBuy(int price) { return TotalMoney() >= price; }
    static int GetCurrencyAmountBy(Ref<Currency> currency);
    static void EarnCurrency(int amount, Ref<Currency> currency);
    static void EarnMoney(int amount);
    /// Takes as much of `amount` as there is, and returns that.
    static int SpendMoney(int amount);
    /// True while the money falls *short* of what the building still costs.
    static bool IsMoneyEnough(Ref<Building> building);

    static Ref<IdleEvents> Events() { return Instance()->events; }
    static const Records<CharacterPersistData>& Characters() { return Loaded().idleData.characters; }
    static const Records<BuildingPersistData>& Buildings() { return Loaded().idleData.buildings; }
    /// Null for an item without a record.
    static std::shared_ptr<CharacterPersistData> GetCharacterData(Ref<CharacterItem> item);
    static std::shared_ptr<BuildingPersistData> GetBuildingData(Ref<BuildingItem> item);
    /// For records that are made after the load.
    static void CombineCharacterRemoteConfigs(const std::shared_ptr<CharacterPersistData>& record);
    static void CombineBuildingRemoteConfigs(const std::shared_ptr<BuildingPersistData>& record);

    /// False, and nothing changes, when the money is short. The caller sees to it that one is left to buy.
    static bool BuyWorker(const std::shared_ptr<CharacterPersistData>& characterData, int price, bool isFree);
    /// False, and nothing changes, when the money is short or there is no level to buy.
    static bool UpgradeCharacterLevel(Ref<CharacterItem> characterItem, int price, CharacterUpgradeType type,
                                      bool isFree);

    /// The bought buildings by data key. The first to register keeps its key for as long as it lives.
    static const std::map<std::string, Ref<Building>>& UnlockedBuildings();
    static void UpdateUnlockedBuildings(Ref<Building> building);

    /// Each raises the channel of its name.
    static void OnBuildingUnlock(Ref<Building> building);
    static void OnBuildingLevelUpgrade(Ref<Building> building);
    static void OnCharacterBuy(Ref<CharacterItem> item);
    static void OnCharacterLevelUpgrade(Ref<CharacterItem> item);

    /// Lists the record under `dataKey` unless one is there, and saves all of its kind. Does nothing for null.
    static void SaveData(const std::shared_ptr<BuildingPersistData>& entry, const std::string& dataKey);
    static void SaveData(const std::shared_ptr<CharacterPersistData>& entry, const std::string& dataKey);
    static void SaveData(const IdleData& entry, std::string_view dataKey);

    /// Takes what the file holds under the key, if anything: the saved amounts, or all the records.
    static void ConvertFile(IdleData& target, std::string_view dataKey, const std::string& filePath);
    static void ConvertFile(Records<CharacterPersistData>& target, std::string_view dataKey,
                            const std::string& filePath);
    static void ConvertFile(Records<BuildingPersistData>& target, std::string_view dataKey,
                            const std::string& filePath);

    static std::string FileInventoryPath();
    static std::string FileBuildingsPath();
    static std::string FileCharactersPath();

    /// Loads and reports itself ready, once.
    void Init();
    /// For the scene loader's channel.
    void OnSceneLoaded(Ref<Scene> scene) const;
    /// A hook for a game to fill.
    void OnIdleItemChanged() {}

    /// These change a total and save it, without telling anyone. `RemoveAmount` ignores the sign.
    void UpdateTotal(Ref<Currency> currency, int amount);
    void AddAmount(Ref<Currency> currency, int amount) { UpdateTotal(currency, amount); }
    void RemoveAmount(Ref<Currency> currency, int amount);
    /// `SpendMoney` for any currency. One without a total is left alone.
    int Deduct(Ref<Currency> currency, int amount);

    int Balance() const override { return TotalMoney(); }
    void Withdraw(int amount) override { SpendMoney(amount); }
    void Deposit(int amount) override { EarnMoney(amount); }

private:
    /// Brings an empty configuration list when its object has none, as one that is made on demand does.
    void OnCreate() override;
    void OnStart() override { Init(); }

    static IdleInventory& Loaded();
    static Ref<Currency> MoneyCurrency();
    static void RefreshMoneyText();
    void LoadOnce();
    void OnCurrencyChange(Ref<Currency> currency) const;

    bool _didInit = false;
    bool _isCreatedState = false;
};

} // namespace VeskStudio::ArcadeIdleSystem
