/*
 * Checks in which order listeners on a named channel are called, and that changes during a raise
 * neither skip nor repeat one. SetUp puts A, B and C on one channel, and Raise returns the letters
 * of those who answered, so a whole calling order is compared as one string.
 */
#include "framework/events/event_listener.h"
#include "tests/framework/framework_test.h"

namespace VeskStudio {
namespace {

class EventChannelTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        for (const char name : {'A', 'B', 'C'}) {
            const auto listener = Object::Create({name}).AddComponent<IntEventListener>(Channel());
            listener->eventResponse.Connect(listener, [this, name] { _heard += name; });
            listeners[name] = listener;
        }
    }

    // Looked up by name on every use instead of being kept, so it also fits the app of a repeated
    // SetUp.
    static Ref<IntEvent> Channel() { return IntEvent::Named("Test"); }

    /// Who heard the raise, in order.
    std::string Raise() {
        Channel()->Raise(1);
        // Empties the record while returning it, so that raises do not add up.
        return std::exchange(_heard, {});
    }

    std::map<char, Ref<IntEventListener>> listeners;

private:
    std::string _heard;
};

TEST_F(EventChannelTest, TheNewestListenerHearsFirstAndNobodyTwice) {
    // A second registration is ignored and does not make A the newest. Switching it off and on
    // does, because it leaves the channel and joins again.
    Channel()->AddListener(listeners['A']);
    EXPECT_EQ(Raise(), "CBA");
    listeners['A']->SetEnabled(false);
    EXPECT_EQ(Raise(), "CB");
    listeners['A']->SetEnabled(true);
    EXPECT_EQ(Raise(), "ACB");
}

TEST_F(EventChannelTest, EveryListenerStillRegisteredIsCalledOnceWhoeverIsRemovedMeanwhile) {
    // Calls run C, B, A. If C removes itself, a loop counting positions would find B moved into
    // C's place and skip it. If C removes A and B, neither may be called any more.
    const struct {
        char remover;
        std::string removed;
        std::string heard;
    } cases[] = {{'C', "C", "CBA"}, {'C', "A", "CB"}, {'C', "AB", "C"}, {'B', "CB", "CBA"}, {'C', "ABC", "C"}};
    for (const auto& each : cases) {
        // Starts each case with three fresh listeners, as the case before destroyed some.
        SetUp();
        listeners[each.remover]->eventResponse.Connect(GetApp(), [&] {
            for (const char name : each.removed) {
                listeners[name]->GetObject().DestroyNow();
            }
        });
        EXPECT_EQ(Raise(), each.heard) << each.remover << " removes " << each.removed;
    }
}

TEST_F(EventChannelTest, ChannelsAreSharedByNameAndCarryTheirPayload) {
    std::vector<int> heard;
    Object& host = Object::Create("Host");
    Listen(host, IntEvent::Named("Score")).Connect(host, [&](int score) { heard.push_back(score); });
    // Has no channel, and must simply stay silent.
    host.AddComponent<IntEventListener>();

    IntEvent::Named("Score")->Raise(7);
    IntEvent::Named("Other")->Raise(8);
    // Same name but another payload type, hence another channel.
    VoidEvent::Named("Score")->Raise();
    EXPECT_THAT(heard, ElementsAre(7));
}

} // namespace
} // namespace VeskStudio
