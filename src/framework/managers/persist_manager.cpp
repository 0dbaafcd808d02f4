/*
 * Changes the player record and saves it whole after each change. Money goes through one routine,
 * which also raises the signal for its displays.
 */
#include "framework/managers/persist_manager.h"

#include "engine/storage/save_store.h"
#include "framework/managers/sound_manager.h"
#include "framework/settings/game_settings.h"

namespace VeskStudio {

void PersistManager::SetSoundsEnabled(bool enabled) {
    data.isSoundEnabled = enabled;
    // The sound manager reads the switch back from this record, so the field has to be set before
    // this call.
    SoundManager::Instance()->SoundEnableChange();
    SaveData();
}

void PersistManager::SetMusicEnabled(bool enabled) {
    data.isMusicEnabled = enabled;
    SoundManager::Instance()->MusicEnableChange();
    SaveData();
}

int PersistManager::ChangeMoney(double amount) {
    // The sum is taken in double, so 2147483647 plus 1 does not overflow and comes out as
    // 2147483647. Saving comes before the signal.
    SetMoney(TruncateToInt(data.money + amount));
    onMoneyChanged.Raise(data.money);
    return data.money;
}

void PersistManager::AddIncremental(const std::string& key, const Incremental& incremental) {
    if (!data.incrementals.emplace(key, incremental).second) {
        throw std::invalid_argument(fmt::format("There already is an incremental '{}'", key));
    }
    SaveData();
}

void PersistManager::UpdateIncremental(const std::string& key, const Incremental& incremental) {
    if (const auto found = data.incrementals.find(key); found != data.incrementals.end()) {
        Set(found->second, incremental);
    }
}

std::string PersistManager::FilePath() const {
    return GameSettings::Current().AppendFilePath(DataKey());
}

void PersistManager::SaveData() {
    SaveStore::Current().Save(DataKey(), data, FilePath());
}

void PersistManager::LoadData() {
    data = SaveStore::Current().Load(DataKey(), data, FilePath());
}

} // namespace VeskStudio
