#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class App;
}

namespace Host {

/// Runs the body of a program's `main`. An exception becomes one line on standard error and a failing exit code.
int RunMain(std::string_view programName, const std::function<int()>& body);

/// Tells an app that its run is over, as a phone does: focus lost, paused, quit.
void EndRun(Engine::App& app);

} // namespace Host
