/*
 * Runs the demo on the desktop host, whose result becomes the exit code.
 */
#include "apps/sdk_demo/sdk_demo.h"
#include "host/desktop/run_on_desktop.h"

int main(int argc, char** argv) {
    return Host::RunOnDesktop(TandrilSDK::Samples::DefineSdkDemo(), argc, argv);
}
