/*
 * Looks up the shared event channels by name, so that scenes built apart from one another can meet
 * on the same event. A sender and a listener both ask here, and neither needs a pointer to the
 * other.
 */
#include "apps/common/shell/channels.h"

namespace Game::Channels {

// Designated initializers have to follow the order in which LevelEvents declares its fields, so a
// reordering there has to be repeated here.
LevelEvents OfLevel() {
    return {
        .onLevelLoad = VoidEvent::Named("OnLevelLoad"),
        .onLevelUnload = VoidEvent::Named("OnLevelUnload"),
        .onLevelStart = VoidEvent::Named("OnLevelStart"),
        .onLevelSuccess = VoidEvent::Named("OnLevelSuccess"),
        .onLevelBeforeSuccess = VoidEvent::Named("OnLevelBeforeSuccess"),
        .onLevelFail = VoidEvent::Named("OnLevelFail"),
        .onLevelBeforeFail = VoidEvent::Named("OnLevelBeforeFail"),
        .onLevelFinished = VoidEvent::Named("OnLevelFinished"),
    };
}

Ref<VoidEvent> FirstTouch() {
    return VoidEvent::Named("OnFirstTouch");
}

Ref<SceneEvent> SceneLoaded() {
    return SceneEvent::Named("OnSceneLoaded");
}

Ref<SceneEvent> SceneUnloaded() {
    return SceneEvent::Named("OnSceneUnloaded");
}

Ref<VoidEvent> SetMoney() {
    return VoidEvent::Named("OnSetMoney");
}

Ref<VoidEvent> TutorialStart() {
    return VoidEvent::Named("OnTutorialStart");
}

Ref<VoidEvent> TutorialDone() {
    return VoidEvent::Named("OnTutorialDone");
}

} // namespace Game::Channels
