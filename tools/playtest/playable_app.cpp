/*
 * Owns the one app registry that registrations fill.
 */
#include "tools/playtest/playable_app.h"

namespace Playtest {

std::map<std::string, PlayableApp>& PlayableApps() {
    // Built on first call, so registrations during static initialisation find it ready.
    static std::map<std::string, PlayableApp> apps;
    return apps;
}

} // namespace Playtest
