#pragma once

#include <optional>
#include <string>

namespace TandrilSDK {

/// The content of the id file.
struct IdDatabase {
    std::string tandrilId;
    std::string clientId;

    std::string ToString() const { return "tandrilId: " + tandrilId + "\nclientId: " + clientId; }

    static void Describe(auto& type) {
        type.Field("tandrilId", &IdDatabase::tandrilId);
        type.Field("clientId", &IdDatabase::clientId);
    }
};

/// The user's two ids: the client id, made here on the first run, and the id that the backend gives.
/// The id file is read when one is first needed.
class UserIds {
public:
    /// The key of the backend id in secure storage.
    static constexpr std::string_view kKeyTandrilId = "TandrilId";

    /// Empty while the backend has given none and the client id has not taken its place.
    const std::string& TandrilId() { return Database().tandrilId; }
    /// Makes and saves one if there is none.
    const std::string& ClientId();
    /// Whether this run has made the client id.
    bool IsFirstOpen() const { return _isFirstOpen; }
    bool UsesClientIdForBackend() const { return _useClientIdForBackend; }

    void UpdateTandrilId(std::string newId, bool updateFile);
    void UpdateClientId(std::string newId, bool updateFile);
    /// Lets the client id serve as the backend id. Acts once in a run.
    void UseClientIdForTandrilId();
    void Save();

private:
    IdDatabase& Database();
    static IdDatabase Load();

    std::optional<IdDatabase> _idDatabase;
    bool _isFirstOpen = false;
    bool _useClientIdForBackend = false;
};

} // namespace TandrilSDK
