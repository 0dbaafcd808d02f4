/*
 * Checks a state machine on two small lamps and on BobScript. Lamp registers its steps as text
 * names paired with methods in Describe; the machine calls the one whose name matches the kind of
 * step and the state, and each step appends to a story string that shows the order of calls.
 * Initializing comes first, then the transitions, then the changes. The last test sends key
 * presses through the simulated host and reads the state after each.
 */
#include "framework/state_machine/bob_script.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

enum class Light { Red, Green, Off };
DESCRIBE_ENUM(Light, Red, Green, Off)

struct Lamp final : FiniteStateMachine<Light> {
    void ExitRed(Light next) { story += fmt::format("to {},", EnumName(next)); }
    void EnterGreen(Light previous) {
        story += fmt::format("from {},", EnumName(previous));
        // Asks for another change while the one from Red to Green is still running its enter step.
        // The result is kept because the test expects a refusal here, even with the second
        // argument true.
        nestedChangeWorked = ChangeCurrentState(Light::Off, true);
    }
    void LateUpdateGreen() { story += "late,"; }

    static void Describe(auto& type) {
        type.Method("ExitRed", &Lamp::ExitRed);
        type.Method("EnterGreen", &Lamp::EnterGreen);
        type.Method("LateUpdateGreen", &Lamp::LateUpdateGreen);
    }

    std::string story;
    bool nestedChangeWorked = false;
};

struct MiswiredLamp final : FiniteStateMachine<Light> {
    // Takes no Light, unlike Lamp::EnterGreen, which receives the previous state. Initializing
    // this machine is expected to throw std::logic_error.
    void EnterRed() {}
    static void Describe(auto& type) { type.Method("EnterRed", &MiswiredLamp::EnterRed); }
};

using FiniteStateMachineTest = FrameworkTest;

TEST_F(FiniteStateMachineTest, StepsAreFoundByNameAndOnlyDeclaredChangesHappen) {
    const auto lamp = Object::Create("Lamp").AddComponent<Lamp>();
    lamp->InitializeFiniteStateMachine(Light::Red, true);
    lamp->AddTransitionsToState(Light::Red, {Light::Green});
    // The list is empty, yet Green may later change to Off: the third argument opens the state to
    // targets that were not declared.
    lamp->AddTransitionsToState(Light::Green, {}, true);

    EXPECT_FALSE(lamp->ChangeCurrentState(Light::Off));
    EXPECT_EQ(TakeLogged("Lamp requests transition: Red -> Off is not a defined transition."), 1);
    EXPECT_TRUE(lamp->ChangeCurrentState(Light::Green));
    EXPECT_EQ(TakeLogged("Lamp transition: Red -> Green."), 1);
    EXPECT_FALSE(lamp->nestedChangeWorked);
    RunFrames();
    EXPECT_TRUE(lamp->ChangeCurrentState(Light::Off));
    RunFrames();
    // The exit step runs before the enter step. "late," appears once because the second RunFrames
    // already finds the lamp in Off, which has no steps.
    EXPECT_EQ(lamp->story, "to Green,from Red,late,");
}

TEST_F(FiniteStateMachineTest, MisuseIsReported) {
    const auto lamp = Object::Create("Lamp").AddComponent<Lamp>();
    RunFrames();
    EXPECT_FALSE(lamp->ChangeCurrentState(Light::Green));
    EXPECT_EQ(TakeLogged("Lamp: FiniteStateMachine is not initialized."), 1);

    lamp->InitializeFiniteStateMachine(Light::Red);
    lamp->InitializeFiniteStateMachine(Light::Off);
    EXPECT_EQ(TakeLogged("The FiniteStateMachine component on Lamp is already initialized."), 1);
    lamp->AddTransitionsToState(Light::Red, {Light::Off, Light::Off});
    EXPECT_EQ(TakeLogged("State: Red already contains a transition for Off in Lamp."), 1);
    EXPECT_FALSE(lamp->CreateNewState(Light::Red));
    // 7 is no enumerator of Light, so the call throws, where an undeclared but valid target only
    // returns false.
    EXPECT_THROW(lamp->ChangeCurrentState(Light{7}, true), std::out_of_range);

    const auto miswired = Object::Create("Miswired").AddComponent<MiswiredLamp>();
    EXPECT_THROW(miswired->InitializeFiniteStateMachine(Light::Red), std::logic_error);
}

TEST_F(FiniteStateMachineTest, BobAttacksForASecondAndRisesFromTheDead) {
    const auto bob = Object::Create("Bob").AddComponent<BobScript>();
    // Gives the press two frames to take effect. The release is seen only by the frames of the
    // next call, so the returned state belongs to the pressed key.
    const auto stateAfter = [&](Key key) {
        host.input.Press(key);
        RunFrames(2);
        host.input.Release(key);
        return bob->CurrentState();
    };
    EXPECT_EQ(stateAfter(Key::W), BobStates::Walk);
    EXPECT_EQ(stateAfter(Key::R), BobStates::Run);
    EXPECT_EQ(stateAfter(Key::A), BobStates::Attack);
    // Goes just past the one second of the attack, after which Bob is back in Run, the state he
    // attacked from.
    RunFor(1.1s);
    EXPECT_EQ(bob->CurrentState(), BobStates::Run);
    EXPECT_EQ(stateAfter(Key::D), BobStates::Die);
    EXPECT_EQ(stateAfter(Key::S), BobStates::Start);
    EXPECT_EQ(TakeLogged("I am back from the dead"), 1);
    EXPECT_GT(TakeLogged("Physics calculations also"), 0);
}

} // namespace
} // namespace VeskStudio
