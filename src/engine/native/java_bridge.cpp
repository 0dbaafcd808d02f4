/*
 * Looks members up by name in the proxy's two maps, so a call through a `JavaHandle` ends in the
 * C++ function stored there; an undefined name raises `JavaError`.
 */
#include "engine/native/java_bridge.h"

#include <fmt/core.h>

namespace Engine {

JavaHandle JavaProxy::Runnable(std::function<void()> run) {
    auto runnable = std::make_shared<JavaProxy>("java.lang.Runnable");
    // `run` returns nothing, so `DefineMethod` wraps it and `Call` yields an empty `JavaValue`.
    runnable->DefineMethod("run", std::move(run));
    return runnable;
}

JavaValue JavaProxy::Call(std::string_view method, const JavaArguments& arguments) {
    const auto found = _methods.find(method);
    if (found == _methods.end()) {
        throw JavaError(fmt::format("{} has no method {}", _typeName, method));
    }
    return found->second(arguments);
}

JavaValue JavaProxy::GetField(std::string_view field) {
    const auto found = _fields.find(field);
    if (found == _fields.end()) {
        throw JavaError(fmt::format("{} has no field {}", _typeName, field));
    }
    return found->second;
}

} // namespace Engine
