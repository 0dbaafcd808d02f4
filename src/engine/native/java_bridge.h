#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class JavaObject;

/// Holds a Java object or class until the last copy goes. Empty stands for null.
using JavaHandle = std::shared_ptr<JavaObject>;

/// A `java.lang.Integer`, as opposed to an `int`.
struct BoxedInteger {
    std::int32_t value = 0;

    bool operator==(const BoxedInteger&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, BoxedInteger, JavaHandle>;
using JavaArguments = std::vector<JavaValue>;

/// There is no such class, method or field, or the Java side has thrown.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object on the Java side, or a class, whose members are then its static ones.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue GetField(std::string_view field) = 0;
};

/// A Java object whose members are written in C++: how Java code is handed a callback.
class JavaProxy final : public JavaObject {
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;

    /// `typeName` is the Java interface or class that it stands for.
    explicit JavaProxy(std::string typeName) : _typeName(std::move(typeName)) {}

    /// A "java.lang.Runnable".
    static JavaHandle Runnable(std::function<void()> run);

    const std::string& TypeName() const { return _typeName; }

    /// `method` takes the `JavaArguments` or nothing, and returns a `JavaValue` or nothing.
    template <class Function>
    void DefineMethod(std::string name, Function method) {
        if constexpr (std::is_invocable_v<Function>) {
            DefineMethod(std::move(name), [method](const JavaArguments&) { return method(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Function, const JavaArguments&>>) {
            _methods[std::move(name)] = [method](const JavaArguments& arguments) {
                method(arguments);
                return JavaValue();
            };
        } else {
            _methods[std::move(name)] = std::move(method);
        }
    }
    void DefineField(std::string name, JavaValue value) { _fields[std::move(name)] = std::move(value); }

    JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) override;
    JavaValue GetField(std::string_view field) override;

private:
    std::string _typeName;
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
};

/// The way to the platform's Java code: `app.Host<IJavaBridge>()`.
class IJavaBridge {
public:
    /// The engine's own class, whose static field "currentActivity" is the running activity.
    static constexpr std::string_view kPlayerClass = "com.veskstudio.engine.Player";

    virtual ~IJavaBridge() = default;

    /// Throws `JavaError` when there is no such class.
    virtual JavaHandle FindClass(std::string_view name) = 0;
};

} // namespace Engine
