/*
 * Times the saving and the loading of one key in an encrypted store that `SavedGame` fills
 * beforehand. `Save` includes a host frame in each iteration, while `Load` times the call alone.
 */
#include <benchmark/benchmark.h>

#include "engine/storage/save_store.h"
#include "host/headless/headless_host.h"
#include "host/launch/scratch_folder.h"

namespace Engine {
namespace {

/// An app whose default save file is encrypted and holds `keys` keys.
struct SavedGame {
    explicit SavedGame(std::int64_t keys) : store(host.Start({}, {.dataFolder = folder.Path()}).Get<SaveStore>()) {
        // Has to precede the first save for the keys to be stored under these settings.
        store.defaultSettings = SaveSettings::Encrypted("a password of thirty-two letters");
        // Counts as the first key, so the loop starts at 1: 200 keys are `money` and 199 areas.
        store.Save("money", 0);
        for (int i = 1; i < keys; ++i) {
            store.Save(fmt::format("Area_{}_upgrade_level_version_1.0", i), i);
        }
    }

    // The order matters: the host starts with the folder's path and the store is a reference
    // obtained from the host. Destruction runs backwards, so the folder outlives the host.
    Host::ScratchFolder folder;
    Host::HeadlessHost host;
    SaveStore& store;
};

void Save(benchmark::State& state) {
    SavedGame game(state.range());
    int money = 0;
    for (auto _ : state) {
        // The amount grows each time, so no save repeats the stored value.
        game.store.Save("money", money += 5);
        game.host.Step(1.0 / 60);
    }
}
BENCHMARK(Save)->Arg(200)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state) {
    SavedGame game(state.range());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.store.Load("money", 0));
    }
}
BENCHMARK(Load)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
