/*
 * Hands each line to the running app, or to standard error when there is none, and turns
 * exceptions into such lines.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/app.h"
#include "engine/scene/object.h"

namespace Engine {
namespace {

// Adds nothing when the culprit is neither a component nor an object.
std::string Whereabouts(Owner culprit) {
    if (const auto* component = dynamic_cast<const Component*>(culprit.Get())) {
        return fmt::format(" (in {} on {})", component->Type().name, component->GetObject().Path());
    }
    if (const auto* object = dynamic_cast<const Object*>(culprit.Get())) {
        return fmt::format(" (on {})", object->Path());
    }
    return {};
}

} // namespace

void Log::Write(LogLevel level, std::string text) {
    const LogLine line{level, std::move(text)};
    if (App* app = App::CurrentOrNull()) {
        app->Record(line);
    } else {
        ToStandardError(line);
    }
}

void Log::CurrentException(Owner culprit) {
    std::string what = "Unknown exception";
    try {
        // Throws the exception being handled once more to learn its type, so this must be called
        // from within a catch block; with none in flight, the program terminates.
        throw;
    } catch (const std::exception& failure) {
        what = failure.what();
    } catch (...) { // NOLINT(bugprone-empty-catch): it has no text to add.
    }
    Write(LogLevel::Exception, what + Whereabouts(culprit));
}

void Log::ToStandardError(const LogLine& line) {
    const std::string text = fmt::format("[{}] {}\n", EnumName(line.level), line.text);
    // Written by length, so a zero byte in the text does not cut the line short.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace Engine
