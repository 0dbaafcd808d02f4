/*
 * Parses the command line, plays the chosen app and prints its report.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "host/launch/run.h"
#include "tools/playtest/driver.h"

int main(int argc, char** argv) {
    return Host::RunMain("playtest", [&] {
        const auto options = Playtest::ParseOptions(argc, argv);
        if (!options) {
            return EXIT_SUCCESS;
        }
        const Engine::Json report = Playtest::Play(Playtest::PlayableApps().at(options->app), *options);
        fmt::print("{}\n", report.Dump());
        // Only exceptions make the run fail; logged errors show in the report alone.
        return report["exceptions"].AsInteger() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
