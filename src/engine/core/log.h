#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/core/ref.h"

namespace Engine {

/// `Exception` is the level of a callback that failed.
enum class LogLevel { Info, Warning, Error, Exception };
DESCRIBE_ENUM(LogLevel, Info, Warning, Error, Exception)

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// Where a host wants the log to go. Called on the main thread.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

/// Writes to the host's sink and raises `App::onLog`; without an app, writes to standard error.
/// Main thread only: other threads report through the app's `Mailbox`.
namespace Log {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled, with the path of the object that `culprit` is or sits on.
void CurrentException(Owner culprit);

/// Writes one line to standard error, marked with its level.
void ToStandardError(const LogLine& line);

} // namespace Log

/// Runs a callback so that a failure ends only that callback: the exception is logged and counted.
/// Returns whether it ran to its end.
template <class Callback>
bool Guarded(Owner culprit, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Log::CurrentException(culprit);
        return false;
    }
}

} // namespace Engine
