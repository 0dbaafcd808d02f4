#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "services_sdk/prelude.h"

namespace TandrilSDK {

enum class TandrilLogLevel { Debug, Suppress };
DESCRIBE_ENUM(TandrilLogLevel, Debug, Suppress)

enum class TandrilLogType { Info, Warning, Error };

/// Tagged lines in the engine's log. All but `LogAlways` write only while the settings' log level is `Debug`.
/// `prefix` is an optional sub-tag.
namespace TandrilLogger {

inline constexpr std::string_view kLogPrefix = "[TandrilSDK]";

TandrilLogLevel Level();
bool IsLoggingEnabled();
/// "[TandrilSDK]", or "[TandrilSDK]<prefix>".
std::string AppendPrefix(std::string_view prefix);

void Log(std::string_view message, std::string_view prefix = {});
void LogWarning(std::string_view message, std::string_view prefix = {});
void LogError(std::string_view message, std::string_view prefix = {});
void LogException(const std::exception& exception);
void LogAlways(std::string_view message, TandrilLogType type, std::string_view prefix = {});

/// Runs `action`, and logs an exception in place of letting it through. Returns whether it ran to its end.
template <class Action>
bool Try(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        LogException(exception);
        return false;
    }
}

} // namespace TandrilLogger
} // namespace TandrilSDK
