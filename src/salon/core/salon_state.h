#pragma once

#include <functional>

#include "engine/state_machine/state.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class SalonState;

/// How a `SalonState` is left, and what its owner wants to hear. Any callback may be unset.
struct StateOptions {
    /// Whether the state is asked before it is left. It then stays until `canExit` agrees, or `exitTime` seconds have
    /// passed since it was entered.
    bool needsExitTime = false;
    float exitTime = 0.1f;
    std::function<void(SalonState&)> onEnter;
    std::function<void(SalonState&)> onLogic;
    std::function<void(SalonState&)> onExit;
    std::function<bool(SalonState&)> canExit;
};

/// Base of the states of the salon's characters and tutorials. A step that is overridden calls this one's first.
class SalonState : public State {
public:
    explicit SalonState(StateOptions options = {});

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;
    void OnExitRequest() override;

private:
    StateOptions _options;
    bool _requestedExit = false;
};

/// The options of a state whose owner only wants to hear of its entry: `OnEntering(this, &Worker::CareEnter)`.
template <class Host>
StateOptions OnEntering(Host* host, void (Host::*method)()) {
    return {.onEnter = [host, method](SalonState&) { (host->*method)(); }};
}

} // namespace Game::Orchidia
