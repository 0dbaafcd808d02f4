/*
 * Steps state machines by hand and compares the text that their states write on entering, running
 * and leaving. The states share the fixture's string, which Step() clears first, so each check
 * sees the work of a single step. The start state is entered by Init(), and a transition has to be
 * due before a later step leaves it.
 */
#include "engine/state_machine/state_machine.h"

#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

enum class Mood { Idle, Walking, Working };

class NotingState : public State {
public:
    NotingState(std::string name, std::string& steps, bool needsExitTime = false)
        : State(needsExitTime), _name(std::move(name)), _steps(steps) {}

    void OnEnter() override { _steps += "+" + _name + " "; }
    void OnLogic() override { _steps += _name + " "; }
    void OnExit() override { _steps += "-" + _name + " "; }

private:
    std::string _name;
    std::string& _steps;
};

/// Finishes its second of work before it lets go.
class DiligentState final : public NotingState {
public:
    explicit DiligentState(std::string& steps) : NotingState("work", steps, true) {}

    // Refuses by doing nothing: the state stays active until a request comes after a full second.
    void OnExitRequest() override {
        if (TimeInState() >= 1) {
            AllowExit();
        }
    }
};

class StateMachineTest : public AppTest {
protected:
    StateMachineTest() {
        // The state added first is where the machine starts unless SetStartState() names another.
        machine.AddState<NotingState>(Mood::Idle, "idle", steps);
        machine.AddState<NotingState>(Mood::Walking, "walk", steps);
    }

    static bool Always() { return true; }
    static bool Never() { return false; }

    std::string Step() {
        steps.clear();
        machine.OnLogic();
        return steps;
    }

    std::string steps;
    StateMachine<Mood> machine;
};

TEST_F(StateMachineTest, AStepTakesTheFirstDueTransitionOnlyAndThenRunsTheLogic) {
    machine.AddState<NotingState>(Mood::Working, "work", steps);
    machine.AddTransition(Mood::Idle, Mood::Working, Never);
    machine.AddTransition(Mood::Idle, Mood::Walking, Always);
    machine.AddTransition(Mood::Idle, Mood::Working, Always);
    machine.AddTransition(Mood::Walking, Mood::Working, Always);

    machine.Init();
    EXPECT_EQ(steps, "+idle ");
    // The first transition is never due and the second wins over the third. Walking's own
    // transition is due as well, but it has to wait for the next step.
    EXPECT_EQ(Step(), "-idle +walk walk ");
    EXPECT_EQ(Step(), "-walk +work work ");
    EXPECT_EQ(Step(), "work ");
}

TEST_F(StateMachineTest, ATransitionToItselfEntersTheStateAgain) {
    machine.AddTransition(Mood::Walking, Mood::Walking, Always);
    machine.SetStartState(Mood::Walking);
    machine.Init();
    EXPECT_EQ(Step(), "-walk +walk walk ");
}

TEST_F(StateMachineTest, AStateThatNeedsExitTimeStaysUntilItAllowsTheExit) {
    machine.AddState<DiligentState>(Mood::Working, steps);
    machine.AddTransition(Mood::Working, Mood::Idle, Always);
    machine.SetStartState(Mood::Working);
    // Time spent before Init() must not count towards the state's second, or the step after 0.9
    // seconds would already leave.
    RunFor(2s);
    machine.Init();

    RunFor(0.9s);
    EXPECT_EQ(Step(), "work ");
    RunFor(0.2s);
    EXPECT_EQ(Step(), "-work +idle idle ");
    EXPECT_EQ(machine.ActiveState(), Mood::Idle);
}

TEST_F(StateMachineTest, AnInnerMachineIsEnteredSteppedAndLeftWithItsState) {
    bool rest = false;
    auto& job = machine.AddState<StateMachine<int>>(Mood::Working);
    job.AddState<NotingState>(1, "wash", steps);
    job.AddState<NotingState>(2, "dry", steps);
    job.AddTransition(1, 2, Always);
    machine.AddTransition(Mood::Idle, Mood::Working, Always);
    machine.AddTransition(Mood::Working, Mood::Idle, [&] { return rest; });
    machine.Init();

    // Entering the outer state also enters the inner start state. The inner machine then takes its
    // own step within the same call, and so moves on from wash to dry at once.
    EXPECT_EQ(Step(), "-idle +wash -wash +dry dry ");
    rest = true;
    EXPECT_EQ(Step(), "-dry +idle idle ");
    // Once left, the inner machine has no active state.
    EXPECT_EQ(job.ActiveState(), std::nullopt);
}

TEST_F(StateMachineTest, RefusesMisuse) {
    // Stepping needs Init() first, a state may be added just once, and both ends of a transition
    // must exist beforehand; the fixture adds no Working state.
    EXPECT_THROW(machine.OnLogic(), std::logic_error);
    EXPECT_THROW(machine.AddState(Mood::Idle), std::logic_error);
    EXPECT_THROW(machine.AddTransition(Mood::Idle, Mood::Working, Always), std::out_of_range);
}

} // namespace
} // namespace Engine
