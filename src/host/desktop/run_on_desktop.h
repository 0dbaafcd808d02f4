#pragma once

#include "engine/core/app_definition.h"

namespace Host {

/// The whole of an app's `main`: reads the command line, plays the app in a window until that is closed or the process
/// is told to end, and gives the exit code.
int RunOnDesktop(const Engine::AppDefinition& definition, int argc, const char* const* argv);

} // namespace Host
