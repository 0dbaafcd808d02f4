/*
 * Checks who hears a signal, in what order, and what happens when listeners change it while it is
 * being raised. Ear writes down what it hears, and as an Entity it can own connections that end
 * with it.
 */
#include "engine/core/signal.h"

#include <string>

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Ear : Entity {
    void Hear(int number) { heard += std::to_string(number); }
    void Nod() { heard += "!"; }
    std::string heard;
};

TEST(SignalTest, ListenersAreCalledInOrderUntilDisconnectedOrOrphaned) {
    Signal<int> signal;
    Ear ear;
    auto visitor = std::make_unique<Entity>();
    signal.Connect(&ear, &Ear::Hear);
    signal.Connect(*visitor, [&] { ear.heard += "v"; });
    signal.Connect(Ref(&ear), &Ear::Nod);
    signal.Raise(1);

    // The visitor's listener goes with its owner, without being disconnected.
    visitor.reset();
    signal.Raise(2);
    signal.Disconnect(ear, &Ear::Hear);
    signal.Raise(3);
    // Without a method, this removes the ear's remaining connections.
    signal.Disconnect(ear);
    signal.Raise(4);
    EXPECT_EQ(ear.heard, "1v!2!!");
}

TEST(SignalTest, AListenerMayRewireOrDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    Ear ear;
    // Declared ahead so that the listener can refer to its own connection.
    Connection first{};
    first = signal->Connect(ear, [&] {
        // The listener removes itself and goes on using its captures, so its callable must survive
        // until it returns.
        signal->Disconnect(first);
        signal->Disconnect(ear, &Ear::Nod);
        signal->Connect(&ear, &Ear::Hear);
        signal->Connect(ear, [&] { signal.reset(); });
        signal->Connect(&ear, &Ear::Hear);
    });
    signal->Connect(&ear, &Ear::Nod);

    signal->Raise(1);
    // Nod was removed before its turn, and the new listeners wait for the next raise, so nothing
    // is heard.
    EXPECT_EQ(ear.heard, "");
    signal->Raise(2);
    // Of the three new listeners, the first hears 2 and the second destroys the signal, which must
    // keep the third from being called.
    EXPECT_EQ(ear.heard, "2");
}

} // namespace
} // namespace Engine
