#pragma once

#include "game_shell/levels/level.h"

/// The event channels that join the shared scenes and the levels.
namespace Game::Channels {

/// The same eight for every level.
LevelEvents OfLevel();

Ref<VoidEvent> FirstTouch();
Ref<SceneEvent> SceneLoaded();
Ref<SceneEvent> SceneUnloaded();

/// The money has changed, and whatever displays it should look again.
Ref<VoidEvent> SetMoney();
/// The debug panel asks for the onboarding to start, or to end.
Ref<VoidEvent> TutorialStart();
Ref<VoidEvent> TutorialDone();

} // namespace Game::Channels
