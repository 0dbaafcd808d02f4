/*
 * Puts a bold, coloured prefix before a message and hands it to the engine's log. Log, LogWarning
 * and LogError differ only in the level and colour they give WriteTagged, while LogException and
 * LogEvent write for themselves. One constant switches all of them.
 */
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"

/// Tagged, coloured log lines for development. In a release build they cost nothing, unless it defines `VESK_UAT`.
namespace VeskStudio::VLogger {

#if !defined(NDEBUG) || defined(DEBUG) || defined(VESK_UAT)
// Either DEBUG or VESK_UAT is enough to keep logging in a build that defines NDEBUG.
inline constexpr bool kIsCompiledIn = true;
#else
inline constexpr bool kIsCompiledIn = false;
#endif

inline constexpr std::string_view kPrefix = "[VESK]";

inline void WriteTagged(Engine::LogLevel level, std::string_view color, const auto& message) {
    // When the constant is false, the message is not formatted. The caller still evaluates the
    // argument, so keep costly work out of it.
    if constexpr (kIsCompiledIn) {
        Engine::Log::Write(level, fmt::format("<color={}><b>{}</b></color> {}", color, kPrefix, message));
    }
}

inline void Log(const auto& message) {
    WriteTagged(Engine::LogLevel::Info, "orange", message);
}

inline void LogWarning(const auto& message) {
    WriteTagged(Engine::LogLevel::Warning, "orange", message);
}

inline void LogError(const auto& message) {
    WriteTagged(Engine::LogLevel::Error, "red", message);
}

inline void LogException(const std::exception& exception) {
    if constexpr (kIsCompiledIn) {
        // The text goes out bare, without prefix or colour.
        Engine::Log::Write(Engine::LogLevel::Exception, exception.what());
    }
}

inline void LogEvent(const auto& message) {
    if constexpr (kIsCompiledIn) {
        Engine::Log::Info("<color=white><b>{}</b></color><color=white><b>{}</b></color>", kPrefix, message);
    }
}

} // namespace VeskStudio::VLogger
