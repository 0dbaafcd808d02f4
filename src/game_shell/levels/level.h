#pragma once

#include "framework/events/base_event.h"
#include "game_shell/prelude.h"

namespace Game {

namespace Play {
class Player;
}

/// The channels on which a level tells the rest of the game how it goes.
struct LevelEvents {
    Ref<VoidEvent> onLevelLoad;
    /// Never raised by the shell.
    Ref<VoidEvent> onLevelUnload;
    Ref<VoidEvent> onLevelStart;
    Ref<VoidEvent> onLevelSuccess;
    Ref<VoidEvent> onLevelBeforeSuccess;
    Ref<VoidEvent> onLevelFail;
    Ref<VoidEvent> onLevelBeforeFail;
    /// After a success and after a failure.
    Ref<VoidEvent> onLevelFinished;
};

/// The root component of a level scene. It holds the level's state; `LevelManager` drives it to its end.
class Level final : public Component {
public:
    enum class State { NotLoaded, Loaded, Started, BeforeSuccess, Succeed, BeforeFail, Failed };

    LevelEvents levelEvents;
    /// Whether the level passes through those states, to celebrate or to mourn before the result shows.
    bool hasLevelBeforeSuccess = true;
    bool hasLevelBeforeFail = true;
    State state = State::NotLoaded;
    /// The runner among its children, from its start on; empty in other kinds of game.
    Ref<Play::Player> player;

    bool IsFinished() const { return state >= State::BeforeSuccess; }

    /// Starts a level that is loaded and waiting.
    void OnFirstTouch();
    /// Bound to its own channels, these end the level at once.
    void OnLevelBeforeSuccess();
    void OnLevelBeforeFail();

private:
    void OnStart() override;
};

} // namespace Game
