#include "engine/core/signal.h"

#include <algorithm>

namespace Engine::Detail {

struct SignalBase::List {
    /// A listener is dropped by taking its owner away; it leaves the list once no raise is walking it.
    template <class Predicate>
    void DropIf(Predicate matches) {
        for (const auto& listener : listeners) {
            if (matches(*listener)) {
                listener->owner = {};
            }
        }
        Sweep();
    }

    void Sweep() {
        if (raiseDepth == 0) {
            std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        }
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    std::uint64_t connectionsMade = 0;
    int raiseDepth = 0;
};

SignalBase::~SignalBase() {
    DisconnectAll();
}

Connection SignalBase::Add(Owner owner, MethodKey method, Listener* adopted) {
    std::unique_ptr<Listener> listener(adopted);
    if (!_list) {
        _list = std::make_shared<List>();
    }
    if (_list->listeners.size() == _list->listeners.capacity()) {
        _list->Sweep();
    }
    listener->owner = owner;
    listener->method = method;
    listener->connection = Connection{++_list->connectionsMade};
    return _list->listeners.emplace_back(std::move(listener))->connection;
}

void SignalBase::Disconnect(Connection connection) {
    if (_list) {
        _list->DropIf([&](const Listener& listener) { return listener.connection == connection; });
    }
}

void SignalBase::Disconnect(Owner owner) {
    if (_list) {
        _list->DropIf([&](const Listener& listener) { return listener.owner == owner; });
    }
}

void SignalBase::Remove(Owner owner, MethodKey method) {
    if (_list) {
        _list->DropIf([&](const Listener& listener) { return listener.owner == owner && listener.method == method; });
    }
}

void SignalBase::DisconnectAll() {
    if (_list) {
        _list->DropIf([](const Listener&) { return true; });
    }
}

std::size_t SignalBase::ListenerCount() const {
    return _list ? std::ranges::count_if(_list->listeners, [](const auto& each) { return each->owner.IsAlive(); }) : 0;
}

void SignalBase::ForEach(void (*call)(Listener&, void*), void* context) const {
    if (!_list) {
        return;
    }
    // The walk shares the list, which therefore outlives a signal that one of its listeners destroys.
    struct Walk {
        explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) { ++list->raiseDepth; }
        ~Walk() { --list->raiseDepth; }
        std::shared_ptr<List> list;
    } const walk(_list);

    const auto& listeners = walk.list->listeners;
    // By index and up to the count at the start: a listener may connect another, which hears the next raise.
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        if (listeners[i]->owner.IsAlive()) {
            call(*listeners[i], context);
        }
    }
}

} // namespace Engine::Detail
