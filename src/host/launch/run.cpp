#include "host/launch/run.h"

#include <csignal>
#include <cstdlib>

#include "engine/core/app.h"

namespace Host {

int RunMain(std::string_view programName, const std::function<int()>& body) {
    // A peer that hangs up, or a file that may not grow, is an error to handle where it happens and no reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return EXIT_FAILURE;
    }
}

void EndRun(Engine::App& app) {
    app.SetFocused(false);
    app.SetPaused(true);
    app.Quit();
}

} // namespace Host
