/*
 * Hands the farm's app definition to the desktop host and returns its result.
 */
#include "apps/idle/idle_app.h"
#include "host/desktop/run_on_desktop.h"

int main(int argc, char** argv) {
    return Host::RunOnDesktop(Game::Farm::DefineFarm(), argc, argv);
}
