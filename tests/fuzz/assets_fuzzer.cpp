// The input is loaded as each kind of settings asset and as each app's tables. The seeds are links to the real ones.

#include "apps/common/shell/debug_settings.h"
#include "apps/idle/level/tables.h"
#include "apps/runner/course/course.h"
#include "apps/runner/course/rewards.h"
#include "apps/salon/level/tables.h"
#include "engine/storage/assets.h"
#include "framework/settings/game_settings.h"
#include "game_shell/levels/level_settings.h"
#include "host/launch/asset_folders.h"
#include "services_sdk/core/tandril_settings.h"
#include "tests/fuzz/support/fuzzed_app.h"
#include "tests/fuzz/support/fuzzer.h"

using namespace Game;
using namespace Game::Orchidia;

namespace {

// Bad input may surface only as an `AssetError` that names the file. Any other exception leaves
// this function and `Try`, so the fuzzer sees it as a failure.
template <class T>
void LoadAs() {
    try {
        Assets::Current().Load<T>("Fuzzed");
    } catch (const AssetError& error) {
        Fuzz::Require(std::string_view(error.what()).find("Fuzzed.json: ") != std::string_view::npos,
                      "the error names the file");
    }
}

} // namespace

void Fuzz::Try(std::string_view input) {
    FuzzedApp app;
    app.assets.Write("Fuzzed.json", input);
    // Adds the salon app's real asset folders behind the one that holds the input.
    app.moreAssetFolders = Host::AssetFoldersOf("salon");
    app.Start();

    // Errors are caught per load, so a file that is refused as one type is still tried as all the
    // others.
    LoadAs<AreaTable>();
    LoadAs<PeopleTable>();
    LoadAs<ProgressTable>();
    LoadAs<Farm::FarmTable>();
    LoadAs<Course>();
    LoadAs<Rewards>();
    LoadAs<VeskStudio::GameSettings>();
    LoadAs<LevelSettings>();
    LoadAs<DebugSettings>();
    LoadAs<TandrilSDK::TandrilSettings>();
}
