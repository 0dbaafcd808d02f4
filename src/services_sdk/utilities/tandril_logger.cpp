/*
 * Filters the SDK's messages by the log level in its settings, then tags them and passes them to
 * the engine's log. The level is read again for each message, so a changed setting counts from the
 * next one. Plain messages, warnings and errors share one gate and end in `LogAlways`, which can
 * also be called directly to get past that gate.
 */
#include "services_sdk/utilities/tandril_logger.h"

#include "engine/core/log.h"
#include "services_sdk/core/tandril_settings.h"

namespace TandrilSDK::TandrilLogger {
namespace {

void LogIfEnabled(std::string_view message, TandrilLogType type, std::string_view prefix) {
    if (IsLoggingEnabled()) {
        LogAlways(message, type, prefix);
    }
}

} // namespace

TandrilLogLevel Level() {
    // Without a settings instance the level is `Suppress`, so logging is silent and does not
    // dereference null.
    const TandrilSettings* settings = TandrilSettings::Instance();
    return settings ? settings->logLevel : TandrilLogLevel::Suppress;
}

bool IsLoggingEnabled() {
    return Level() == TandrilLogLevel::Debug;
}

std::string AppendPrefix(std::string_view prefix) {
    return prefix.empty() ? std::string(kLogPrefix) : fmt::format("{}<{}>", kLogPrefix, prefix);
}

void Log(std::string_view message, std::string_view prefix) {
    LogIfEnabled(message, TandrilLogType::Info, prefix);
}

void LogWarning(std::string_view message, std::string_view prefix) {
    LogIfEnabled(message, TandrilLogType::Warning, prefix);
}

void LogError(std::string_view message, std::string_view prefix) {
    LogIfEnabled(message, TandrilLogType::Error, prefix);
}

void LogException(const std::exception& exception) {
    if (IsLoggingEnabled()) {
        LogError(fmt::format("Exception msg: {}", exception.what()), kLogPrefix);
        // The exception is written twice: as a tagged error line above, and here without a tag at
        // the engine's exception level.
        Engine::Log::Write(LogLevel::Exception, exception.what());
    }
}

void LogAlways(std::string_view message, TandrilLogType type, std::string_view prefix) {
    const std::string tag = AppendPrefix(prefix);
    switch (type) {
        case TandrilLogType::Info: return Engine::Log::Info("{} {}", tag, message);
        case TandrilLogType::Warning: return Engine::Log::Warning("{} {}", tag, message);
        case TandrilLogType::Error: return Engine::Log::Error("{} {}", tag, message);
    }
}

} // namespace TandrilSDK::TandrilLogger
