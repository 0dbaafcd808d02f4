#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "host/headless/headless_host.h"
#include "tests/support/temporary_folder.h"

namespace Testing {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// A test on the real engine and real files, on the headless host.
///
/// The app starts before the test's body, from `definition` as the fixture's constructor left it; a test that changes
/// `definition` or `assets` itself calls `Restart`. An error line or a failed callback that the test has not claimed
/// with `TakeLogged` fails it.
class AppTest : public ::testing::Test, private Engine::ILogSink {
protected:
    AppTest();
    ~AppTest() override;
    void SetUp() override;
    void TearDown() override;

    static Engine::App& GetApp() { return Engine::App::Current(); }
    /// Quits the app and starts it again on the same data folder.
    void Restart();
    /// The same without the quit signals, as after the process was killed.
    void RestartAfterKill();

    void RunFrames(int count = 1);
    void RunFor(Duration time);
    /// Runs frames until the condition holds, and says whether it did within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Builds and wires something whole at the top of the active scene, then wakes it.
    static Engine::Object& Build(const std::function<void(Engine::Object& root)>& build);

    /// Claims the log lines that contain `text`, and says how many there were.
    int TakeLogged(std::string_view text);

    TemporaryFolder data;
    /// The first of the app's asset folders.
    TemporaryFolder assets;
    Engine::AppDefinition definition;
    Engine::RunOptions options;
    double frameSeconds = 1.0 / 60;
    /// What has been logged and not claimed.
    std::vector<Engine::LogLine> logLines;
    Host::HeadlessHost host;

private:
    void Write(const Engine::LogLine& line) override;
};

/// Succeeds when the two points are no further apart than `tolerance`: `EXPECT_TRUE(Near(position, {1, 0, 2}))`.
::testing::AssertionResult Near(Engine::Vec3 actual, Engine::Vec3 expected, float tolerance = 1e-3f);

} // namespace Testing

namespace Engine {

template <class T>
void PrintTo(const Ref<T>& ref, std::ostream* out) {
    *out << (ref ? "Ref #" + std::to_string(ref.Id().slot) : "empty Ref");
}

} // namespace Engine
