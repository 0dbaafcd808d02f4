#include "framework/state_machine/bob_script.h"

#include "engine/input/input.h"

namespace VeskStudio {
namespace {

using enum BobStates;

constexpr float kAttackSeconds = 1;
constexpr std::pair<Key, BobStates> kKeys[] = {
    {Key::P, Pause}, {Key::W, Walk}, {Key::A, Attack}, {Key::R, Run}, {Key::D, Die}};

bool WasPressed(Key key) {
    return App::Current().Get<Input>().WasPressed(key);
}

} // namespace

void BobScript::OnCreate() {
    InitializeFiniteStateMachine(Start);
    AddTransitionsToState(Start, {Walk});
    AddTransitionsToState(Walk, {Run, Attack, Pause, Die});
    AddTransitionsToState(Run, {Walk, Attack, Pause, Die});
    AddTransitionsToState(Attack, {Walk, Run, Pause, Die});
    AddTransitionsToState(Pause, {Walk, Attack, Run});
    AddTransitionsToState(Die, {Start});
}

void BobScript::OnUpdate() {
    FiniteStateMachine::OnUpdate();
    for (const auto& [key, state] : kKeys) {
        if (WasPressed(key) && !(state == Pause && CurrentState() == Pause)) {
            ChangeCurrentState(state);
        }
    }
}

void BobScript::EnterStart(BobStates previous) {
    if (previous == Die) {
        Log::Info("I am back from the dead");
    }
    Log::Info("Starting Bob");
}

void BobScript::EnterAttack(BobStates previous) {
    _previousState = previous;
    _attackTimer = 0;
}

void BobScript::UpdateAttack() {
    Log::Info("I am attacking");
    _attackTimer += Time::Delta();
    if (_attackTimer >= kAttackSeconds) {
        ChangeCurrentState(_previousState);
    }
}

void BobScript::UpdateDie() {
    if (WasPressed(Key::S)) {
        ChangeCurrentState(Start);
    }
}

} // namespace VeskStudio
