/*
 * Adds a level to a scene and joins it to the shared channels.
 */
#include "apps/common/shell/level_scene.h"

#include "apps/common/shell/channels.h"
#include "framework/events/event_listener.h"

namespace Game {

Ref<Level> AddLevel(Object& root, bool endsAtOnce) {
    const auto level = root.Add<Level>("Level");
    level->levelEvents = Channels::OfLevel();
    Bind(Channels::FirstTouch(), level, &Level::OnFirstTouch);
    if (endsAtOnce) {
        // The level listens to its own announcement, so the state in between is over as soon as it
        // is entered.
        Bind(level->levelEvents.onLevelBeforeSuccess, level, &Level::OnLevelBeforeSuccess);
        Bind(level->levelEvents.onLevelBeforeFail, level, &Level::OnLevelBeforeFail);
    }
    return level;
}

} // namespace Game
