/*
 * Has components write the callbacks they hear into one diary, and compares its text with the
 * expected sequence. Reading the diary through Heard() also empties it, so a test calls it once to
 * drop the calls of its setup and again after the step it is about. Other tests send messages by
 * name, copy templates and pass timer work to the main thread.
 */
#include "engine/core/worker_timer.h"
#include "engine/scene/main_thread_dispatcher.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "tests/support/app_test.h"

namespace Engine {
namespace {

using namespace Testing;

/// Writes every call it hears into a diary.
class Diarist : public Component {
public:
    explicit Diarist(std::string& diary) : _diary(diary) {}

    // Registers Note under its name, which lets SendMessageTo find it.
    static void Describe(auto& type) { type.Method("Note", &Diarist::Note); }
    void Note(const std::string& call) { _diary += GetObject().Name() + "." + call + " "; }

    std::function<void()> whenCreated = [] {};
    std::function<void()> whenUpdated = [] {};

private:
    void OnCreate() override {
        // The note comes before the handler here but after it in OnUpdate. An update whose handler
        // throws therefore leaves no note, and whatever a handler destroys at once is noted ahead
        // of the update.
        Note("create");
        whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        whenUpdated();
        Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

    std::string& _diary;
};

class EarlyDiarist final : public Diarist {
public:
    using Diarist::Diarist;
    // Puts this type ahead of a plain Diarist, wherever the two stand in the hierarchy.
    static constexpr int kExecutionOrder = -1;
};

class LifeCycleTest : public AppTest {
protected:
    template <class T = Diarist>
    Ref<Diarist> Add(Object& parent, std::string name, Placement placement = {}) {
        return parent.AddChild(std::move(name), placement).AddComponent<T>(diary);
    }
    std::string Heard() { return std::exchange(diary, {}); }

    std::string diary;
};

TEST_F(LifeCycleTest, ABuildWakesWholeByExecutionOrderThenHierarchy) {
    Ref<Diarist> hidden;
    Build([&](Object& root) {
        auto a = Add(root, "a");
        Add<EarlyDiarist>(root, "early");
        Add(a->GetObject(), "child");
        hidden = Add(root, "hidden", {.active = false});
        // Nothing wakes while the tree is still being built, so callbacks can rely on finding it
        // whole.
        EXPECT_EQ(Heard(), "");
    });
    EXPECT_EQ(Heard(), "early.create early.enable a.create a.enable child.create child.enable ");

    RunFrames();
    // Starts wait for the frame after waking, and they finish for the whole tree before the first
    // update.
    EXPECT_EQ(Heard(), "early.start a.start child.start early.update a.update child.update ");

    hidden->GetObject().SetActive(true);
    // An object built inactive gets its create call when it is first activated, not with the rest
    // of the tree.
    EXPECT_EQ(Heard(), "hidden.create hidden.enable ");
}

TEST_F(LifeCycleTest, DisablingPausesUpdatesAndStartComesOnce) {
    auto a = Add(Object::Create("root"), "a");
    RunFrames();
    Heard();

    a->SetEnabled(false);
    RunFrames();
    GetApp().SetFocused(false);
    a->SetEnabled(true);
    RunFrames();
    // The loss of focus is heard even while disabled, whereas the update of that frame is skipped.
    // Enabling again brings no second start.
    EXPECT_EQ(Heard(), "a.disable a.blur a.enable a.update ");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Object& root = Object::Create("root");
    auto a = Add(root, "a");
    auto b = Add(a->GetObject(), "b");
    Add(a->GetObject(), "neverWoke", {.active = false});
    RunFrames();
    Heard();

    a->whenUpdated = [&] { a->GetObject().Destroy(); };
    RunFrames();
    // Destroy() just marks the object, so its child still gets this frame's update. The disables
    // of the whole branch then come before its destroys, and the object that never woke hears
    // nothing.
    EXPECT_EQ(Heard(), "a.update b.update a.disable b.disable a.destroy b.destroy ");
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);

    // A new object made after the destruction must not bring the old references back to life.
    Add(root, "takesTheSlot");
    EXPECT_FALSE(a);
    EXPECT_THROW(b->SetEnabled(true), EmptyRefError);
}

TEST_F(LifeCycleTest, ACallbackMayDeactivateOrDestroyWhatIsStillToBeCalled) {
    Ref<Diarist> a;
    Ref<Diarist> c;
    Build([&](Object& root) {
        a = Add(root, "a");
        // The capture adds b as this line runs, which places it between a and c. It is then
        // switched off before its own turn and hears nothing.
        a->whenCreated = [b = Add(root, "b")] { b->GetObject().SetActive(false); };
        c = Add(root, "c");
    });
    EXPECT_EQ(Heard(), "a.create a.enable c.create c.enable ");

    // DestroyNow() acts within the call, so c is gone before its update and its last notes precede
    // a.update.
    a->whenUpdated = [&] { c->GetObject().DestroyNow(); };
    RunFrames();
    EXPECT_EQ(Heard(), "a.start c.start c.disable c.destroy a.update ");
}

TEST_F(LifeCycleTest, AFailureEndsOneCallbackAndNamesItsObject) {
    Object& root = Object::Create("Shop");
    // Using an empty reference throws. That ends a's update before its note, but b's still runs.
    Add(root, "a")->whenUpdated = [] { Ref<Object>()->Destroy(); };
    Add(root, "b");
    Heard();

    RunFrames();
    EXPECT_EQ(Heard(), "a.start b.start b.update ");
    EXPECT_EQ(TakeLogged("Ref<Engine::Object> is empty (in Diarist on Shop/a)"), 1);
    EXPECT_EQ(GetApp().ExceptionCount(), 1);
}

TEST_F(LifeCycleTest, OnlyOverriddenHooksAreScheduled) {
    // The hook is overridden in the base class Diarist, and that counts for the derived type too.
    EXPECT_TRUE(ComponentTypeOf<EarlyDiarist>().Has(Hook::Update));
    EXPECT_FALSE(ComponentTypeOf<EarlyDiarist>().Has(Hook::LateUpdate));
    EXPECT_EQ(ComponentTypeOf<Transform>().hooks, 0U);
}

TEST_F(LifeCycleTest, ATemplateWakesItsCopiesButNeverItsPrototype) {
    const Template<Diarist> made("made", [&](Object& root) { return root.AddComponent<Diarist>(diary); });
    ASSERT_TRUE(made.Prototype());
    EXPECT_FALSE(FindComponent<Diarist>(Inactive::Include));

    auto copy = made.Instantiate({}, {.at = kUp}, [](Diarist& fresh) { fresh.Note("prepared"); });
    // The preparing function runs before the copy wakes, so it can set up what OnCreate will read.
    // The prototype itself has left no entry.
    EXPECT_EQ(Heard(), "made.prepared made.create made.enable ");
    EXPECT_EQ(FindComponent<Diarist>(), copy);
    EXPECT_EQ(Template<Object>(made).Instantiate()->Name(), "made");
    EXPECT_THROW(Template<Diarist>().Instantiate(), EmptyRefError);
}

TEST_F(LifeCycleTest, MessagesFindTheirReceiverByName) {
    Add(Object::Create("root"), "a");
    Heard();

    SendMessageTo("a", "Note", std::string("hello"));
    EXPECT_EQ(Heard(), "a.hello ");
    SendMessageTo("a", "Note", 3);
    // An argument of the wrong type is logged with the receiver's path and does not throw.
    EXPECT_EQ(TakeLogged("on root/a"), 1);
    SendMessageTo("a", "Shout");
    EXPECT_EQ(TakeLogged("takes the message Shout"), 1);
}

TEST_F(LifeCycleTest, TimerWorkReachesTheMainThreadOnlyThroughADispatcher) {
    int runs = 0;
    const auto postAfter = [&](double seconds) {
        GetApp().Get<WorkerTimer>().After(
            seconds, [&runs, queue = MainThreadDispatcher::Queue()] { queue.Post([&] { ++runs; }); });
    };
    postAfter(0.5);
    postAfter(1.495);
    RunFor(1s);
    EXPECT_EQ(runs, 0);

    Object::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    // The first item was due at 0.5 seconds and has been waiting for a dispatcher. After 60 + 29
    // frames the time is about 1.483 seconds, just short of the second; the next frame reaches
    // 1.5.
    RunFrames(29);
    EXPECT_EQ(runs, 1);
    RunFrames();
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace Engine
