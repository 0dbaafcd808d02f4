/*
 * Starts the salon on the desktop and returns the host's result.
 */
#include "apps/salon/salon_app.h"
#include "host/desktop/run_on_desktop.h"

int main(int argc, char** argv) {
    return Host::RunOnDesktop(Game::Orchidia::DefineSalon(), argc, argv);
}
