#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

/// Names one listener of one signal, for `Signal::Disconnect`.
enum class Connection : std::uint64_t { None };

namespace Detail {

/// Tells member functions apart, whatever their class.
struct MethodKey {
    std::uintptr_t bits[2]{};

    template <class Method>
    static MethodKey Of(Method method) {
        static_assert(sizeof(Method) <= sizeof(bits));
        MethodKey key;
        std::memcpy(key.bits, &method, sizeof(Method));
        return key;
    }
    friend bool operator==(const MethodKey&, const MethodKey&) = default;
};

struct Listener {
    virtual ~Listener() = default;

    Owner owner;
    MethodKey method;
    Connection connection{};
};

/// The half of `Signal` that does not depend on the arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(SignalBase&&) noexcept = default;
    SignalBase& operator=(SignalBase&&) noexcept = default;
    ~SignalBase();

    void Disconnect(Connection connection);
    /// Removes every listener of `owner`.
    void Disconnect(Owner owner);
    /// Removes the listeners that call `method` on `owner`.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Disconnect(Owner owner, Method method) {
        Remove(owner, MethodKey::Of(method));
    }
    void DisconnectAll();

    std::size_t ListenerCount() const;

protected:
    Connection Add(Owner owner, MethodKey method, Listener* adopted);
    void ForEach(void (*call)(Listener&, void* context), void* context) const;

private:
    struct List;

    void Remove(Owner owner, MethodKey method);

    std::shared_ptr<List> _list;
};

} // namespace Detail

/// Calls its listeners in the order they were connected. Each listener ends with its owner.
///
/// A listener takes the signal's arguments, or none. During a raise it may connect (the newcomer hears the next raise),
/// disconnect, and destroy anything, the signal included. An exception ends the raise and reaches whoever raised.
template <class... Args>
class Signal : public Detail::SignalBase {
public:
    /// `signal.Connect(this, [this](int level) { ... })`
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Connection Connect(Owner owner, Function function) {
        return Add(owner, {}, new Bound<Function>(std::move(function)));
    }

    /// `signal.Connect(zone, &Zone::Open)`, with `zone` a `Ref` or a pointer.
    template <class Target, class Method, class Class>
    Connection Connect(const Target& target, Method Class::* method) {
        auto call = [self = static_cast<Class*>(&*target), method](const Args&... args) {
            if constexpr (std::is_invocable_v<Method Class::*, Class*, const Args&...>) {
                (self->*method)(args...);
            } else {
                (self->*method)();
            }
        };
        return Add(target, Detail::MethodKey::Of(method), new Bound<decltype(call)>(call));
    }

    /// The arguments are copies, so that every listener hears the same whatever the earlier ones changed.
    void Raise(Args... args) const {
        auto call = [&](Detail::Listener& listener) { static_cast<Callable&>(listener).Call(args...); };
        ForEach([](Detail::Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); },
                &call);
    }

private:
    struct Callable : Detail::Listener {
        virtual void Call(const Args&... args) = 0;
    };

    template <class Function>
    struct Bound final : Callable {
        explicit Bound(Function f) : function(std::move(f)) {}
        void Call(const Args&... args) override {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                function(args...);
            } else {
                function();
            }
        }
        Function function;
    };
};

} // namespace Engine
