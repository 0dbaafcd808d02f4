// The input is the JSON of the remote values.

#include <set>

#include "framework/remote_config/remote_config_data.h"
#include "tests/fuzz/support/fuzzed_app.h"
#include "tests/fuzz/support/fuzzer.h"

using namespace VeskStudio;

namespace {

// Levels come as a list of pairs, so nothing in their type rules out duplicates; the set finds
// them, since inserting a number again reports false. The round trip through JSON must give back
// an equal item.
void CheckLevels(const IdleRemoteItems& items) {
    for (const auto& [id, properties] : items) {
        for (const auto& [type, levels] : properties) {
            std::set<int> numbers;
            for (const auto& [number, item] : levels) {
                Fuzz::Require(numbers.insert(number).second, "each level is listed once");
                Fuzz::Require(FromJson<IdleRemoteItem>(ToJson(item)) == item, "an override can be written and read");
            }
        }
    }
}

} // namespace

void Fuzz::Try(std::string_view input) {
    const auto remotes = Json::TryParse(input);
    // Input that is no JSON at all never reaches the store, so it is dropped before the cost of
    // starting an app.
    if (!remotes) {
        return;
    }
    FuzzedApp app;
    // That is how the store reports values that it cannot read.
    app.callbacksMayFail = true;
    auto& store = app.Start().Get<RemoteConfigData>();
    store.Initialize(*remotes);
    Require(store.isReady, "the store gets ready whatever it is handed");
    CheckLevels(store.configs.buildings);
    CheckLevels(store.configs.characters);
}
