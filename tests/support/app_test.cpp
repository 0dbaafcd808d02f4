/*
 * Runs the app on a headless host for the length of a test and gathers what it logs. The
 * constructor sets the folders and the log sink, SetUp starts the app, the test steps it by
 * frames, and TearDown quits it and turns unclaimed errors into failures.
 */
#include "tests/support/app_test.h"

#include "engine/scene/scenes.h"

namespace Testing {

using namespace Engine;

AppTest::AppTest() {
    options.dataFolder = data.Path();
    options.assetFolders = {assets.Path()};
    host.platform.Provide<ILogSink>(*this);
}

AppTest::~AppTest() = default;

void AppTest::SetUp() {
    Restart();
}

void AppTest::TearDown() {
    host.Quit();
    // Read after Quit, so that errors logged while quitting count too.
    for (const LogLine& line : logLines) {
        if (line.level >= LogLevel::Error) {
            ADD_FAILURE() << "Unexpected " << EnumName(line.level) << ": " << line.text;
        }
    }
}

void AppTest::Restart() {
    host.Start(definition, options);
}

void AppTest::RestartAfterKill() {
    host.Kill();
    Restart();
}

void AppTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        host.Step(frameSeconds);
    }
}

void AppTest::RunFor(Duration time) {
    RunFrames(RoundToInt(time.count() / frameSeconds));
}

bool AppTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before each frame and once after the last: 0.1 s at 1/60 s a frame
    // allows 6 frames and 7 tests, and a limit of zero allows one test and no frame.
    for (int framesLeft = RoundToInt(limit.count() / frameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

Object& AppTest::Build(const std::function<void(Object&)>& build) {
    return Scenes::Current().Active().Root().BuildChild("Test", {}, build);
}

int AppTest::TakeLogged(std::string_view text) {
    // Claimed lines are erased, so a second call counts only what was logged since.
    return static_cast<int>(
        std::erase_if(logLines, [=](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}

void AppTest::Write(const LogLine& line) {
    logLines.push_back(line);
}

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    const auto text = [](Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); };
    return ::testing::AssertionResult(Distance(actual, expected) <= tolerance)
           << text(actual) << " against " << text(expected) << ", tolerance " << tolerance;
}

} // namespace Testing
