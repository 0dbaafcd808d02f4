#pragma once

#include "framework/save/persist_data.h"
#include "framework/save/save_data.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// Keeps the player record and saves it after every change. Failures of the save store reach the caller.
/// It stays in the scene it was made in, where `Instance` finds it.
class PersistManager final : public Singleton<PersistManager>, public ISaveData {
public:
    /// What a scene presets here is the record of a new player.
    PersistData data;
    /// Raised by `SpendMoney` and `EarnMoney`, for the displays of the money.
    Signal<int> onMoneyChanged;

    bool SoundsEnabled() const { return data.isSoundEnabled; }
    bool HapticsEnabled() const { return data.isHapticsEnabled; }
    bool MusicEnabled() const { return data.isMusicEnabled; }
    bool IsOnboardingDone() const { return data.isOnboardingDone; }
    int OnboardingIndex() const { return data.onboardingIndex; }
    int OnboardingDoneNumber() const { return data.onboardingDoneNumber; }
    int Money() const { return data.money; }
    const std::map<std::string, Incremental>& Incrementals() const { return data.incrementals; }

    /// These two also tell the sound manager.
    void SetSoundsEnabled(bool enabled);
    void SetMusicEnabled(bool enabled);

    void SetHapticsEnabled(bool enabled) { Set(data.isHapticsEnabled, enabled); }
    void SetOnboardingDone(bool done) { Set(data.isOnboardingDone, done); }
    void SetOnboardingIndex(int index) { Set(data.onboardingIndex, index); }
    void SetOnboardingDoneNumber(int number) { Set(data.onboardingDoneNumber, number); }
    void SetMoney(int money) { Set(data.money, money); }

    /// Both return the new money, which may be negative and stops at the ends of `int`.
    int SpendMoney(int amount) { return ChangeMoney(-static_cast<double>(amount)); }
    int EarnMoney(int amount) { return ChangeMoney(amount); }

    /// Throws when the key is present.
    void AddIncremental(const std::string& key, const Incremental& incremental);
    /// Does nothing when the key is not present.
    void UpdateIncremental(const std::string& key, const Incremental& incremental);

    std::string DataKey() const override { return "PersistData"; }
    std::string FilePath() const;
    void SaveData() override;
    void LoadData() override;

private:
    void OnCreate() override { LoadData(); }

    int ChangeMoney(double amount);

    template <class T>
    void Set(T& field, const T& value) {
        field = value;
        SaveData();
    }
};

} // namespace VeskStudio
