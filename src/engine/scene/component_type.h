#pragma once

#include <any>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/describe.h"

namespace Engine {

class Component;

/// The calls that a component gets only when its type overrides them.
enum class Hook { PhysicsStep, Update, LateUpdate, TriggerEnter, TriggerStay, TriggerExit };

/// A described method of a component. It takes nothing, or one value of type `argument`.
struct NamedMethod {
    std::string_view name;
    /// `typeid(void)` for a method without a parameter, which ignores what it is given.
    const std::type_info* argument = &typeid(void);
    std::function<void(Component&, const std::any&)> call;
};

/// What the engine knows about a class of components.
struct ComponentType {
    std::string_view name;
    int executionOrder = 0;
    unsigned hooks = 0;
    std::vector<NamedMethod> methods;

    bool Has(Hook hook) const { return (hooks >> static_cast<int>(hook) & 1U) != 0; }
    /// Null when the type describes no such method.
    const NamedMethod* FindMethod(std::string_view methodName) const;
};

namespace Detail {

template <class T>
struct MethodCollector : Describer {
    template <class Function, class Class>
    void Method(std::string_view name, Function Class::* method) {
        if constexpr (std::is_invocable_v<Function Class::*, T&>) {
            methods.push_back({name, &typeid(void),
                               [method](Component& self, const std::any&) { (static_cast<T&>(self).*method)(); }});
        } else {
            WithArgument(name, method);
        }
    }

    template <class Result, class Class, class Parameter>
    void WithArgument(std::string_view name, Result (Class::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        methods.push_back({name, &typeid(Value), [method](Component& self, const std::any& argument) {
                               (static_cast<T&>(self).*method)(std::any_cast<const Value&>(argument));
                           }});
    }

    std::vector<NamedMethod> methods;
};

template <class Method>
inline constexpr bool kIsComponentsOwn = false;
template <class Function>
inline constexpr bool kIsComponentsOwn<Function Component::*> = true;

} // namespace Detail

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type =
                                   [] {
                                       // The base's calls are public, so one that cannot be named here has been
                                       // overridden too.
                                       const bool inherited[] = {
                                           requires {requires Detail::kIsComponentsOwn<decltype(&T::OnPhysicsStep)>;
                                   },
                               requires { requires Detail::kIsComponentsOwn<decltype(&T::OnUpdate)>; },
                               requires { requires Detail::kIsComponentsOwn<decltype(&T::OnLateUpdate)>; },
                               requires { requires Detail::kIsComponentsOwn<decltype(&T::OnTriggerEnter)>; },
                               requires { requires Detail::kIsComponentsOwn<decltype(&T::OnTriggerStay)>; },
                               requires { requires Detail::kIsComponentsOwn<decltype(&T::OnTriggerExit)>; },
};
ComponentType made{.name = TypeName<T>(), .executionOrder = T::kExecutionOrder};
for (unsigned bit = 1; const bool isInherited : inherited) {
    made.hooks |= isInherited ? 0 : bit;
    bit <<= 1;
}
if constexpr (Described<T>) {
    Detail::MethodCollector<T> collector;
    T::Describe(collector);
    made.methods = std::move(collector.methods);
}
return made;
}
();
return type;
}

} // namespace Engine
