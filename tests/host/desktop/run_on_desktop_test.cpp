/*
 * Runs the desktop host inside the test process, on SDL's offscreen video and dummy audio drivers,
 * and checks the exit code, the error output and the signals an app hears. A run builds an app
 * definition whose first frame subscribes to the focus, pause and quit signals and then calls the
 * test's own function, which has to end the run. What was heard collects in a list of the fixture,
 * so a test with several runs has to clear it between them.
 */
#include "host/desktop/run_on_desktop.h"

#include <csignal>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "tests/support/temporary_folder.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace Host {
namespace {

using namespace Engine;
using testing::ElementsAre;

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

void CloseWindow() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

/// Runs the real desktop host, on a window that needs no display.
class RunOnDesktopTest : public testing::Test {
protected:
    RunOnDesktopTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// Gives the exit code. `inFirstFrame` has to bring the run to an end.
    int Run(const std::function<void(App&)>& inFirstFrame) {
        AppDefinition definition{.name = "game"};
        // Both lambdas hold references into this call of Run, so they must not be called once it
        // has returned.
        definition.beforeFirstScene.emplace_back([&](App& app) {
            app.On(Phase::Update, [&] {
                // Listening starts with frame 1, so signals sent while the app boots stay out of
                // `heard`.
                if (Time::FrameCount() == 1) {
                    Listen(app);
                    inFirstFrame(app);
                }
            });
        });
        definition.afterFirstScene = afterFirstScene;
        const std::array arguments{"game", "--data-dir", data.Path().c_str(), "--size", "200x300", "--seed", "7"};
        // The graphics driver leaves its tables behind when SDL unloads it, and has no name by then to suppress.
#if __has_feature(address_sanitizer)
        const __lsan::ScopedDisabler ignoreLeaks;
#endif
        return RunOnDesktop(definition, arguments.size(), arguments.data());
    }

    Testing::TemporaryFolder data;
    // Copied into the definition at the start of a run, so steps added between two runs count for
    // the second.
    std::vector<std::function<void(App&)>> afterFirstScene;
    std::vector<std::string> heard;

private:
    void Listen(App& app) {
        app.onFocus.Connect(app, [this](bool focused) { heard.emplace_back(focused ? "focus" : "blur"); });
        app.onPause.Connect(app, [this](bool paused) { heard.emplace_back(paused ? "pause" : "resume"); });
        app.onQuit.Connect(app, [this] { heard.emplace_back("quit"); });
    }
};

TEST_F(RunOnDesktopTest, EveryWayOfEndingSendsFocusLostPauseAndQuit) {
    const std::vector<std::function<void(App&)>> endings{[](App&) { CloseWindow(); }, [](App&) { std::raise(SIGINT); },
                                                         [](App&) {
                                                             // The second signal comes before the frame is over.
                                                             // It must neither kill the process nor make the app
                                                             // hear its ending twice.
                                                             std::raise(SIGTERM);
                                                             std::raise(SIGTERM);
                                                         },
                                                         &App::RequestQuit};
    for (const auto& end : endings) {
        heard.clear();
        EXPECT_EQ(Run(end), 0);
        EXPECT_THAT(heard, ElementsAre("blur", "pause", "quit"));
    }
}

TEST_F(RunOnDesktopTest, TheAppGetsItsOptionsAndHearsOfTheWindow) {
    Run([this](App& app) {
        EXPECT_EQ(app.Options().dataFolder, data.Path("game"));
        EXPECT_EQ(app.Options().seed, 7U);
        EXPECT_EQ(app.Host<IScreen>().Size(), Vec2(200, 300));
        for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                                SDL_WINDOWEVENT_FOCUS_GAINED}) {
            PushWindowEvent(what);
        }
        CloseWindow();
    });
    // The first four answer the window events. By then the window is restored and focused again,
    // so closing it adds a blur and a pause of its own before the quit.
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "resume", "focus", "blur", "pause", "quit"));
}

TEST_F(RunOnDesktopTest, AnAppThatCannotStartSaysWhyInOneLine) {
    const auto failure = [this] {
        testing::internal::CaptureStderr();
        EXPECT_NE(Run(&App::RequestQuit), 0);
        return testing::internal::GetCapturedStderr();
    };
    afterFirstScene.emplace_back([](App&) { throw std::runtime_error("prices.json: no such key"); });
    EXPECT_THAT(failure(), testing::EndsWith("game: prices.json: no such key\n"));

    // The fixture's constructor set the driver, not Run, so what is unset here stays unset for the
    // next run.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        unsetenv(variable);
    }
    // The throwing step is still in place, but the missing display has to end the run before it.
    // The pattern must match the whole output, so a second line would fail.
    EXPECT_THAT(failure(), testing::MatchesRegex("game: no display[^\n]*\n"));
}

} // namespace
} // namespace Host
