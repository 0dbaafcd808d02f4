/*
 * Parses made-up command lines with CLI11 and checks the values that arrive in the options, and
 * that bad input ends in a LaunchError.
 */
#include "host/launch/launch_options.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "host/launch/launch_error.h"

namespace Host {
namespace {

LaunchOptions Parse(std::vector<const char*> arguments) {
    // As in `argv`, the first entry is the program's name and not an option.
    arguments.insert(arguments.begin(), "game");
    CLI::App commandLine;
    LaunchOptions options;
    // This only ties the options to the parser; their values arrive during ParseCommandLine.
    options.AddTo(commandLine);
    ParseCommandLine(commandLine, static_cast<int>(arguments.size()), arguments.data());
    return options;
}

TEST(LaunchOptions, AreRead) {
    const LaunchOptions options =
        Parse({"--size", "800x600", "--seed", "18446744073709551615", "--data-dir", "my saves"});
    ASSERT_TRUE(options.size);
    EXPECT_EQ(options.size->width, 800);
    EXPECT_EQ(options.size->height, 600);
    // The largest 64-bit number would not survive a detour through a signed or floating-point
    // type.
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.dataDir, "my saves");
}

TEST(LaunchOptions, ABadOneIsNamedInOneLine) {
    using namespace testing;
    const std::vector<std::vector<const char*>> bad{
        {"--size", "800"}, {"--size", "800x"}, {"--size", "0x600"}, {"--size", "800x600x2"}, {"--size", "99999x600"},
        {"--size"},        {"--seed", "-1"},   {"--seed", "7up"},   {"--data-dir", ""},      {"--fullscreen"}};
    for (const auto& arguments : bad) {
        // The first argument is the option at fault, so the message has to contain it.
        EXPECT_THAT([&] { Parse(arguments); },
                    ThrowsMessage<LaunchError>(AllOf(HasSubstr(arguments[0]), Not(HasSubstr("\n")))))
            << arguments.back();
    }
}

} // namespace
} // namespace Host
