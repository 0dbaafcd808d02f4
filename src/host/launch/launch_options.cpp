/*
 * Declares the shared options and turns their text into checked values. Parsing runs the stored
 * callbacks, which fill in the `LaunchOptions` or throw a validation error. `ParseCommandLine`
 * turns such errors into a `LaunchError`.
 */
#include "host/launch/launch_options.h"

#include <charconv>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "host/launch/launch_error.h"

namespace Host {
namespace {

// The number must fill the whole text and fit the type: "12px", " 12" and an empty text all give
// nothing.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

WindowSize ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
    // Without this check, `cross + 1` would wrap round to 0, and "540" would be read as 540x540.
    const int height = cross == std::string_view::npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
    // A side that could not be read is 0 and fails here too. "100x900" fails because 100 is below
    // 120.
    if (std::min(width, height) < WindowSize::kSmallestSide || std::max(width, height) > WindowSize::kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH with sides from {} to {}, not '{}'",
                                                         WindowSize::kSmallestSide, WindowSize::kLargestSide, text));
    }
    return {width, height};
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseWhole<std::uint64_t>(text)) {
        return *seed;
    }
    throw CLI::ValidationError("--seed", fmt::format("expected a whole number of 0 or more, not '{}'", text));
}

std::string CheckedFolder(const std::string& text) {
    // An empty `dataDir` means that the option was not given, so an empty value has to be refused.
    if (text.empty()) {
        throw CLI::ValidationError("--data-dir", "expected a folder");
    }
    return text;
}

} // namespace

void LaunchOptions::AddTo(CLI::App& commandLine) {
    // The callbacks hold `this`, so this object must stay in place until parsing is done.
    const auto add = [&](const char* name, const char* valueName, const char* help, auto store) {
        commandLine.add_option_function<std::string>(name, store, help)->type_name(valueName);
    };
    add("--data-dir", "DIR", "Keep the saves in a folder named after the app, inside DIR",
        [this](const std::string& text) { dataDir = CheckedFolder(text); });
    add("--size", "WxH", "The size of the screen (default 540x960)",
        [this](const std::string& text) { size = ParseSize(text); });
    add("--seed", "N", "The seed of the game's random numbers",
        [this](const std::string& text) { seed = ParseSeed(text); });
}

bool ParseCommandLine(CLI::App& commandLine, int argc, const char* const* argv) {
    // The request for help is itself a kind of `ParseError`, so it has to be caught first.
    try {
        commandLine.parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", commandLine.help());
        return false;
    } catch (const CLI::ParseError& error) {
        throw LaunchError(fmt::format("{} (see --help)", error.what()));
    }
}

} // namespace Host
