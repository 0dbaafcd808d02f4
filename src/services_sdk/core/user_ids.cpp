#include "services_sdk/core/user_ids.h"

#include "engine/crypto/ids.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/storage/keychain_utils.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {

const std::string& UserIds::ClientId() {
    if (Database().clientId.empty()) {
        _isFirstOpen = true;
        UpdateClientId(NewUlid(Utils::TimestampMilliseconds()), true);
    }
    return Database().clientId;
}

void UserIds::UpdateTandrilId(std::string newId, bool updateFile) {
    KeychainUtils::SaveValue(kKeyTandrilId, newId);
    Database().tandrilId = std::move(newId);
    if (updateFile) {
        Save();
    }
}

void UserIds::UpdateClientId(std::string newId, bool updateFile) {
    Database().clientId = std::move(newId);
    if (updateFile) {
        Save();
    }
}

void UserIds::UseClientIdForTandrilId() {
    if (!std::exchange(_useClientIdForBackend, true)) {
        UpdateTandrilId(ClientId(), true);
        TandrilLogger::LogAlways("`ClientId` is being used for `TandrilId`", TandrilLogType::Warning);
    }
}

void UserIds::Save() {
    FileUtils::SaveToFile(FileType::TandrilId, Database());
}

IdDatabase& UserIds::Database() {
    if (!_idDatabase) {
        _idDatabase = Load();
    }
    return *_idDatabase;
}

IdDatabase UserIds::Load() {
    IdDatabase ids;
    try {
        ids = FileUtils::ReadFromFile<IdDatabase>(FileType::TandrilId).value_or(IdDatabase());
        TandrilLogger::Log("Loaded id database\n" + ids.ToString());
    } catch (const JsonError& error) {
        TandrilLogger::LogWarning(error.what());
    }
    if (KeychainUtils::KeyExists(kKeyTandrilId)) {
        TandrilLogger::LogAlways("Tandril ID File: " + ids.tandrilId, TandrilLogType::Info);
        ids.tandrilId = KeychainUtils::GetValue(kKeyTandrilId);
        TandrilLogger::LogAlways("Tandril ID Keychain: " + ids.tandrilId, TandrilLogType::Info);
    }
    return ids;
}

} // namespace TandrilSDK
