#pragma once

#include "tools/playtest/options.h"
#include "tools/playtest/playable_app.h"

namespace Playtest {

/// Boots the app on the headless host, plays it as the options say, ends it as a closed window would, and gives the
/// report. Throws when the app cannot start or a picture cannot be made.
Engine::Json Play(const PlayableApp& app, const Options& options);

} // namespace Playtest
