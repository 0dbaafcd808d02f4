#pragma once

#include <any>
#include <functional>
#include <stdexcept>
#include <vector>

#include "services_sdk/utilities/tandril_logger.h"

/// Calls by name to the methods, static ones included, that a type lists in its `Describe`.
namespace TandrilSDK::TandrilExtensions {

using Parameters = std::vector<std::any>;

template <class Type>
class MethodCaller : public Describer {
public:
    /// Empty when there is no such method, or it returns nothing.
    static std::any Call(std::string_view method, Type* object, const Parameters& parameters) {
        MethodCaller caller(method, object, parameters);
        Type::Describe(caller);
        return std::move(caller._result);
    }

    void Method(std::string_view name, auto method) {
        if (name == _wanted) {
            Dispatch(method);
        }
    }

private:
    MethodCaller(std::string_view wanted, Type* object, const Parameters& parameters)
        : _wanted(wanted), _object(object), _parameters(parameters) {}

    template <class Result, class... Args>
    void Dispatch(Result (*function)(Args...)) {
        Apply<Result, Args...>(function);
    }
    template <class Result, class Class, class... Args>
    void Dispatch(Result (Class::*method)(Args...)) {
        Apply<Result, Args...>(std::bind_front(method, Target()));
    }
    template <class Result, class Class, class... Args>
    void Dispatch(Result (Class::*method)(Args...) const) {
        Apply<Result, Args...>(std::bind_front(method, Target()));
    }

    Type* Target() const {
        if (!_object) {
            throw std::invalid_argument(fmt::format("{} needs an object", _wanted));
        }
        return _object;
    }

    template <class Result, class... Args>
    void Apply(auto function) {
        if (_parameters.size() != sizeof...(Args)) {
            throw std::invalid_argument(fmt::format("{} takes {} parameters", _wanted, sizeof...(Args)));
        }
        const auto call = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return function(std::any_cast<std::remove_cvref_t<Args>>(_parameters[Index])...);
        };
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Args...>());
        } else {
            _result = call(std::index_sequence_for<Args...>());
        }
    }

    std::string_view _wanted;
    Type* _object;
    const Parameters& _parameters;
    std::any _result;
};

/// `object` is null for a static method. Throws when there is no such method, or the types do not fit.
template <class T, class Type>
T Call(std::string_view method, Type* object, const Parameters& parameters) {
    return std::any_cast<T>(MethodCaller<Type>::Call(method, object, parameters));
}

/// Calls a static method without parameters, if there is one. A failure is logged.
template <class Type>
void InvokeMethod(std::string_view methodName) {
    TandrilLogger::Try([&] { MethodCaller<Type>::Call(methodName, nullptr, {}); });
}

/// Like `Call`, but a failure is logged and gives `T`'s default.
template <class T, class Type>
T CallOrDefault(std::string_view method, Type* object, const Parameters& parameters) {
    T result{};
    TandrilLogger::Try([&] { result = Call<T>(method, object, parameters); });
    return result;
}

template <class T, class Type>
T InvokeMethod(std::string_view methodName) {
    return CallOrDefault<T, Type>(methodName, nullptr, {});
}

template <class T, class Type>
T InvokeMethod(std::string_view methodName, T parameter) {
    return CallOrDefault<T, Type>(methodName, nullptr, {std::move(parameter)});
}

/// The whole list is the method's one parameter.
template <class T, class Type>
T InvokeMethod(std::string_view methodName, Type* object, std::vector<T> parameters) {
    return CallOrDefault<T>(methodName, object, {std::any(std::move(parameters))});
}

} // namespace TandrilSDK::TandrilExtensions
