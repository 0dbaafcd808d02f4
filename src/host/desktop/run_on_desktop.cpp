#include "host/desktop/run_on_desktop.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "host/desktop/desktop_host.h"
#include "host/launch/asset_folders.h"
#include "host/launch/data_folder.h"
#include "host/launch/launch_options.h"
#include "host/launch/run.h"

namespace Host {
namespace {

std::atomic<bool> toldToEnd = false;

/// These signals end the run in good order, however often they come: supervisors send them twice.
void CatchEndSignals() {
    toldToEnd = false;
    struct sigaction action = {};
    action.sa_handler = [](int) { toldToEnd = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int RunOnDesktop(const Engine::AppDefinition& definition, int argc, const char* const* argv) {
    return RunMain(definition.name, [&] {
        CLI::App commandLine(definition.title, definition.name);
        LaunchOptions options;
        options.AddTo(commandLine);
        if (!ParseCommandLine(commandLine, argc, argv)) {
            return EXIT_SUCCESS;
        }

        CatchEndSignals();
        const DataFolder dataFolder(options.dataDir.empty() ? DataFolder::DefaultParent() : options.dataDir,
                                    definition.name);
        DesktopHost host(definition, options.size,
                         {.dataFolder = dataFolder.Path(),
                          .assetFolders = AssetFoldersOf(definition.name),
                          .seed = options.seed.value_or(std::random_device()())});
        host.Run([] { return toldToEnd.load(); });
        return EXIT_SUCCESS;
    });
}

} // namespace Host
