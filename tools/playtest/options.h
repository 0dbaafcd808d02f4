#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/launch/launch_options.h"

namespace Playtest {

enum class PlayerKind { Bot, Monkey, None };

/// A tap on the button of that name, as soon as it can be tapped once that many seconds have passed.
struct ScriptedTap {
    double at = 0;
    std::string button;
};

struct Options {
    std::string app;
    PlayerKind player = PlayerKind::Bot;
    double seconds = 60;
    int fps = 60;
    /// Without a data folder, the run has an empty one that is deleted afterwards.
    Host::LaunchOptions launch;
    /// A folder whose files take the place of the app's own assets of the same name; empty for none.
    std::string assets;
    std::string shot;
    /// Seconds between further pictures; 0 for none.
    double shotEvery = 0;
    /// Seconds between interim reports; 0 for none.
    double reportEvery = 0;
    /// Made in this order.
    std::vector<ScriptedTap> taps;
    bool quiet = false;
};

/// Empty when only the help was asked for. Throws `Host::LaunchError` for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

} // namespace Playtest
