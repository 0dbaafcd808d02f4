/*
 * Keeps the services and a list of steps for each phase, and runs a frame by walking those lists
 * in phase order. Services add their steps through `On`, so within a phase the steps run in the
 * order they were added. Teardown goes the other way: objects first, then services from the
 * youngest to the oldest, with `Current()` usable until the end.
 */
#include "engine/core/app.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/scheduler.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scenes.h"

namespace Engine {

App::App(AppDefinition definition, Platform platform, RunOptions options)
    : _definition(std::move(definition)), _platform(std::move(platform)), _options(std::move(options)) {
    // A constructor that throws runs no destructor of its own, so `_current` keeps pointing at the
    // first app.
    if (_current) {
        throw std::logic_error("Another App is still running");
    }
    _startedAt = Host<IClock>().Seconds();
    // Set before the services are made, so that their constructors can already use `Current()`.
    _current = this;
    // Added before any service exists, so the mailbox is delivered ahead of the other steps in
    // this phase.
    On(Phase::Messages, [this] { _mailbox.Deliver(); });
    Get<Scheduler>();
    Get<LifeCycle>();
    Get<Scenes>();
}

App::~App() {
    // Objects go while all services still stand, since their clean-up may need one, as
    // `VirtualCamera::OnDisable` needs the `CameraRig`.
    Get<Scenes>().DestroyAll();
    Get<Scheduler>().StopAll();
    Get<LifeCycle>().Flush();
    _mailbox.Close();
    while (true) {
        std::unique_lock lock(_sharedLock);
        if (_services.empty()) {
            break;
        }
        const Service service = _services.back();
        // Taken off before it is destroyed, so a service made meanwhile lands at the back and goes
        // next: with A and B, where B's destructor makes C, the order is B, C, A.
        _services.pop_back();
        // A destructor may ask for another service.
        lock.unlock();
        // Runs unlocked, as a destructor may wait for a thread that is itself calling `GetShared`.
        // The table keeps the instance until this returns, so asking for the same type from inside
        // makes no second one.
        service.destroy(service.instance);
        lock.lock();
        (service.shared ? _sharedByType : _servicesByType)[service.type] = nullptr;
    }
    _current = nullptr;
}

void App::On(Phase phase, std::function<void()> step) {
    // Each step has its own allocation, so a running one stays where it is when the list grows.
    _steps[static_cast<int>(phase)].push_back(std::make_unique<std::function<void()>>(std::move(step)));
}

void App::Start() {
    for (const auto& hook : _definition.beforeFirstScene) {
        hook(*this);
    }
    if (!_definition.scenes.empty()) {
        Get<Scenes>().Load(0);
    }
    for (const auto& hook : _definition.afterFirstScene) {
        hook(*this);
    }
}

void App::Tick() {
    _clock.BeginFrame(Host<IClock>().Seconds() - _startedAt);
    const auto runFrom = [this](Phase first, Phase last) {
        // Goes by the enumerators' values, so the place of a phase in `Phase` decides when it
        // runs.
        for (auto phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
            Run(static_cast<Phase>(phase));
        }
    };
    runFrom(Phase::Input, Phase::Start);
    // With two steps due, both physics phases run twice, in turn; with none due, they are skipped.
    while (_clock.TakePhysicsStep()) {
        runFrom(Phase::BeforePhysics, Phase::Physics);
    }
    runFrom(Phase::AfterPhysics, Phase::Destruction);
}

void App::SetFocused(bool focused) {
    // The new state is stored before anyone is told, so listeners that ask see it.
    if (std::exchange(_focused, focused) != focused) {
        LifeCycle::Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
        Guarded({}, [&] { onFocus.Raise(focused); });
    }
}

void App::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) {
        LifeCycle::Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
        Guarded({}, [&] { onPause.Raise(paused); });
    }
}

void App::WarnLowMemory() {
    LifeCycle::Broadcast(&Component::OnLowMemory);
    Guarded({}, [&] { onLowMemory.Raise(); });
}

void App::Quit() {
    // Never reset, so an app announces its quit at most once.
    if (!std::exchange(_quit, true)) {
        LifeCycle::Broadcast(&Component::OnApplicationQuit);
        Guarded({}, [&] { onQuit.Raise(); });
    }
}

void App::ThrowMissing(std::string_view what) {
    throw std::logic_error(fmt::format("There is no {} here", what));
}

void App::Adopt(Service service) {
    // Type 5 in a table of 3 grows it to 6; the new slots are null, which `Find` reads as not made
    // yet.
    if (service.type >= _servicesByType.size()) {
        _servicesByType.resize(service.type + 1);
    }
    _servicesByType[service.type] = service.instance;
    // Only `_services` needs the lock, since `GetShared` adds to it from other threads.
    const std::lock_guard lock(_sharedLock);
    _services.push_back(service);
}

void App::Run(Phase phase) {
    // By index: a step may make a service that adds steps of its own.
    const auto& steps = _steps[static_cast<int>(phase)];
    // The size is read anew each turn, so a step added to this phase by a running one still runs
    // this frame.
    for (std::size_t i = 0; i < steps.size(); ++i) { // NOLINT(modernize-loop-convert)
        Guarded({}, *steps[i]);
    }
}

void App::Record(const LogLine& line) {
    _errorLines += line.level == LogLevel::Error ? 1 : 0;
    _exceptions += line.level == LogLevel::Exception ? 1 : 0;
    if (auto* sink = FindHost<ILogSink>()) {
        sink->Write(line);
    } else {
        Log::ToStandardError(line);
    }
    // A line logged by a listener comes back in here: it is counted and written, but the flag
    // keeps it from being raised without end.
    if (!std::exchange(_raisingLog, true)) {
        Guarded({}, [&] { onLog.Raise(line); });
        _raisingLog = false;
    }
}

} // namespace Engine
