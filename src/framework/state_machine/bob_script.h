/*
 * Supplies the steps of six states as plain methods and hands them to the base by name, not by
 * overriding. `Describe` publishes each method under the name that the base builds from a step and
 * an enumerator, and the base calls the match when that state is entered or stepped.
 */
#pragma once

#include "framework/state_machine/finite_state_machine.h"

namespace VeskStudio {

// The enumerators' spelling matters: renaming `Walk` makes the base look for other method names,
// and a step it cannot find is skipped without an error.
enum class BobStates { Start, Walk, Run, Attack, Die, Pause };
DESCRIBE_ENUM(BobStates, Start, Walk, Run, Attack, Die, Pause)

/// The example of a `FiniteStateMachine`, steered by keys: W walks, R runs, A attacks, P pauses, D dies and S revives.
class BobScript final : public FiniteStateMachine<BobStates> {
public:
    // A new step needs an entry here too, as the base searches the described methods only.
    static void Describe(auto& type) {
        type.Method("EnterStart", &BobScript::EnterStart);
        type.Method("EnterWalk", &BobScript::EnterWalk);
        type.Method("UpdateWalk", &BobScript::UpdateWalk);
        type.Method("FixedUpdateWalk", &BobScript::FixedUpdateWalk);
        type.Method("EnterRun", &BobScript::EnterRun);
        type.Method("UpdateRun", &BobScript::UpdateRun);
        type.Method("EnterAttack", &BobScript::EnterAttack);
        type.Method("UpdateAttack", &BobScript::UpdateAttack);
        type.Method("EnterPause", &BobScript::EnterPause);
        type.Method("EnterDie", &BobScript::EnterDie);
        type.Method("UpdateDie", &BobScript::UpdateDie);
    }

private:
    void OnCreate() override;
    // This replaces the base's `OnUpdate`, which runs the `Update...` steps, so they run only if
    // it calls the base version.
    void OnUpdate() override;

    void EnterStart(BobStates previous);
    void EnterWalk(BobStates previous) { Log::Info("Setting walk"); }
    void UpdateWalk() { Log::Info("I am walking"); }
    void FixedUpdateWalk() { Log::Info("Physics calculations also"); }
    void EnterRun(BobStates previous) { Log::Info("EnterRun"); }
    void UpdateRun() { Log::Info("I am running"); }
    void EnterAttack(BobStates previous);
    void UpdateAttack();
    // Keeps the state that was left, so pausing from Run stores Run.
    void EnterPause(BobStates previous) { _previousState = previous; }
    void EnterDie(BobStates previous) { Log::Info("I am so dead right now"); }
    void UpdateDie();

    BobStates _previousState = BobStates::Start;
    float _attackTimer = 0;
};

} // namespace VeskStudio
