#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/launch/window_size.h"

namespace CLI {
class App;
}

namespace Host {

/// The command-line options that every way of running an app has in common.
struct LaunchOptions {
    /// The folder in which the app's own data folder lies; empty when not given.
    std::string dataDir;
    std::optional<WindowSize> size;
    std::optional<std::uint64_t> seed;

    /// Declares the options, which parsing then stores here.
    void AddTo(CLI::App& commandLine);
};

/// Answers false when all that was asked for is the help, which has been printed. Throws `LaunchError` for a bad
/// option.
bool ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv);

} // namespace Host
