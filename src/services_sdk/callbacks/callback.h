#pragma once

#include <any>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/signal.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

enum class CallbackType {
    OnPluginInitialized,
    OnSDKInitialized,
    OnConsentResulted,
    OnSessionStarted,
    OnSessionEnded,
    OnLoadingProgress,
};
DESCRIBE_ENUM(CallbackType, OnPluginInitialized, OnSDKInitialized, OnConsentResulted, OnSessionStarted, OnSessionEnded,
              OnLoadingProgress)

/// The half of `Callback` that does not depend on the arguments.
class CallbackBase {
protected:
    struct Subscription {
        Connection connection;
        Owner owner;
        /// The member function, where the listener is one.
        std::any method;
    };

    explicit CallbackBase(CallbackType type) : _type(type) {}

    Connection Add(Subscription subscription);
    /// Forgets the latest subscription that matches, and returns its connection.
    Connection Remove(const std::function<bool(const Subscription&)>& matches);
    void LogInvocation(const std::vector<std::string>& parameters) const;

    static std::string TextOf(float value);
    static std::string TextOf(DescribedEnum auto value) { return std::string(EnumName(value)); }

private:
    CallbackType _type;
    std::vector<Subscription> _subscriptions;
};

/// A signal that logs each subscription, removal and invocation. A listener connected twice is called twice.
template <class... Args>
class Callback : private CallbackBase {
public:
    explicit Callback(CallbackType type) : CallbackBase(type) {}

    /// Takes what `Signal::Connect` takes.
    template <class Target, class Listener>
    Connection Connect(const Target& target, Listener listener) {
        const std::any method = std::is_member_function_pointer_v<Listener> ? std::any(listener) : std::any();
        return Add({_signal.Connect(target, std::move(listener)), target, method});
    }

    void Disconnect(Connection connection) {
        _signal.Disconnect(Remove([&](const Subscription& each) { return each.connection == connection; }));
    }

    /// Removes one subscription of that method.
    template <class Method>
    void Disconnect(Owner owner, Method method) {
        _signal.Disconnect(Remove([&](const Subscription& each) {
            const auto* subscribed = std::any_cast<Method>(&each.method);
            return each.owner == owner && subscribed && *subscribed == method;
        }));
    }

    bool HasListeners() const { return _signal.ListenerCount() > 0; }

    /// A listener's exception reaches the caller.
    void Invoke(Args... args) const {
        if (HasListeners()) {
            LogInvocation({TextOf(args)...});
            _signal.Raise(args...);
        }
    }

private:
    Signal<Args...> _signal;
};

} // namespace TandrilSDK
