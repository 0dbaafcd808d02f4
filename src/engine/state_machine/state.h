#pragma once

namespace Engine {

/// One state of a `StateMachine`. Heirs override the steps they need.
class State {
public:
    /// A state that needs exit time is asked before it is left, and stays until it calls `AllowExit`.
    explicit State(bool needsExitTime = false) : _needsExitTime(needsExitTime) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    virtual void OnEnter() {}
    virtual void OnLogic() {}
    virtual void OnExit() {}

    /// Heard by a state that needs exit time, in every step in which a transition out of it is due.
    virtual void OnExitRequest() {}

    bool NeedsExitTime() const { return _needsExitTime; }

    /// Seconds of game time since the state was last entered.
    float TimeInState() const;

    /// Restarts the state's timer and runs its enter step.
    void Enter();

protected:
    /// Lets the machine take the transition that waits for this state, at once. Nothing happens when none waits.
    void AllowExit();

    /// For machines: makes `child` report its `AllowExit` here.
    void Adopt(State& child) { child._machine = this; }

private:
    virtual void OnChildMayExit() {}

    bool _needsExitTime;
    double _enteredAt = 0;
    State* _machine = nullptr;
};

} // namespace Engine
