/*
 * Turns the command line into Options. CLI11 writes most values straight into the result, while
 * the player and the taps are first read into plain types and converted once parsing has
 * succeeded. Names and ranges are checked during parsing, so bad input is turned away before an
 * app is started.
 */
#include "tools/playtest/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "tools/playtest/playable_app.h"

namespace Playtest {
namespace {

/// Below this rate the engine would shorten the frames, and the game would run slower than the clock.
constexpr int kLowestFps = 10;
constexpr int kHighestFps = 1000;
constexpr double kLongestRun = 1e7;

/// What is wrong with the text, if anything. `CLI::Range` would let "nan" through.
std::string CheckDuration(const std::string& text) {
    const double seconds = std::strtod(text.c_str(), nullptr);
    // NaN fails both comparisons and so gets the message. Text that is no number reads as 0 here
    // and is left to CLI11's own conversion.
    return seconds >= 0 && seconds <= kLongestRun ? "" : fmt::format("expected 0 to {} seconds", kLongestRun);
}

} // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    const std::map<std::string, PlayerKind> players{
        {"bot", PlayerKind::Bot}, {"monkey", PlayerKind::Monkey}, {"none", PlayerKind::None}};
    const CLI::Validator duration(CheckDuration, "");

    Options options;
    std::string player = "bot";
    std::vector<std::pair<double, std::string>> taps;
    CLI::App commandLine("Plays an app without a window, as fast as it can, and prints a report as JSON.", "playtest");
    // Since only registered names pass, main can look the app up without a check of its own.
    commandLine.add_option("APP", options.app, "The app to play")->required()->check(CLI::IsMember(PlayableApps()));
    commandLine.add_option("--player", player, "Who plays (default bot)")->check(CLI::IsMember(players));
    commandLine.add_option("--seconds", options.seconds, "Play for this long at most (default 60)")->check(duration);
    commandLine.add_option("--fps", options.fps, "Frames a second (default 60)")
        ->check(CLI::Range(kLowestFps, kHighestFps));
    options.launch.AddTo(commandLine);
    commandLine.add_option("--assets", options.assets, "Read the assets in this folder before the app's own")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    // Kept so that --shot-every can demand it, as the numbered pictures take their names from this
    // file.
    CLI::Option* shot = commandLine.add_option("--shot", options.shot, "Draw the last frame")->type_name("FILE.png");
    commandLine.add_option("--shot-every", options.shotEvery, "Also draw FILE-001.png, FILE-002.png... this far apart")
        ->type_name("SECONDS")
        ->check(duration)
        ->needs(shot);
    commandLine.add_option("--report-every", options.reportEvery, "Also print a short report this far apart")
        ->type_name("SECONDS")
        ->check(duration);
    // Each --tap takes just one pair. Otherwise the app's name in "--tap 3 Play sdk_demo" could be
    // taken for the start of another.
    commandLine.add_option("--tap", taps, "Tap the button of that name, from that time on; may be repeated")
        ->type_name("SECONDS NAME")
        ->allow_extra_args(false);
    commandLine.add_flag("--quiet", options.quiet, "Log only warnings and errors");
    if (!Host::ParseCommandLine(commandLine, argc, argv)) {
        // No options and no exception: main ends with success in this case.
        return std::nullopt;
    }

    // The check on --player has let only keys of this map through, so the lookup cannot fail.
    options.player = players.at(player);
    // The taps keep the order of the command line and are not sorted by time, and they are made in
    // that order.
    for (auto& [at, button] : taps) {
        options.taps.push_back({at, std::move(button)});
    }
    return options;
}

} // namespace Playtest
