#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/app_definition.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/core/platform.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace Engine {

/// One frame, in order. `BeforePhysics` and `Physics` run once for each physics step that is due.
enum class Phase {
    Input,         ///< The host's touches and keys become this frame's input.
    Messages,      ///< The mailbox, finished requests, scene loads.
    UiEvents,      ///< Touches reach the widgets.
    Start,         ///< `OnStart`
    BeforePhysics, ///< `OnPhysicsStep`
    Physics,       ///< Bodies move and triggers are called.
    AfterPhysics,  ///< Once a frame: bodies are shown between their last two steps.
    Update,        ///< `OnUpdate`
    Routines,      ///< Routines and delayed calls.
    Tweens,
    Animators,
    Agents,
    Splines,
    LateUpdate, ///< `OnLateUpdate`
    CameraRig,
    Effects, ///< Particles and sound.
    UiLayout,
    Draw,
    EndOfFrame,  ///< End-of-frame routines.
    Destruction, ///< What was told to go, goes.
};

/// The running game. It owns everything that changes, so destroying it and making another on the same data folder is a
/// restart. One exists at a time; what the game calls static reaches it through `Current()`.
class App final : public Entity {
public:
    /// The platform must provide an `IClock`.
    App(AppDefinition definition, Platform platform, RunOptions options);
    /// Destroys every object, then the services, the youngest first. Sends no quit signal: that is `Quit`.
    ~App() override;

    /// Throws when no app is running.
    static App& Current() {
        if (!_current) [[unlikely]] {
            ThrowMissing("App");
        }
        return *_current;
    }
    static App* CurrentOrNull() { return _current; }

    const AppDefinition& Definition() const { return _definition; }
    const RunOptions& Options() const { return _options; }

    /// The app's one `T`, made on first use from `App&` or from nothing. This is the home of every engine system and of
    /// all that would otherwise be a global. A service whose destructor needs another gets it in its constructor.
    /// Main thread only: the table grows without a lock, which keeps this cheap. Other threads have `GetShared`.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) [[likely]] {
            return *service;
        }
        return Make<T>();
    }
    /// Null until `Get<T>()` has made it. Main thread only, as `Get` is.
    template <class T>
    T* Find() const {
        const std::size_t index = Detail::TypeIndex<T>();
        return index < _servicesByType.size() ? static_cast<T*>(_servicesByType[index]) : nullptr;
    }

    /// Like `Get`, but for a `T` that other threads reach too: safe from any thread, also for the first use, where
    /// callers that come at once all get the one `T`. It is made from nothing, kept apart from the services that `Get`
    /// finds, and destroyed among them, the youngest first. What it does with the engine is its own affair.
    template <class T>
    T& GetShared() {
        const std::lock_guard lock(_sharedLock);
        const std::size_t index = Detail::TypeIndex<T>();
        if (T* made = FindShared<T>(index)) [[likely]] {
            return *made;
        }
        // The constructor may ask for others, which may grow the table: index it only afterwards.
        T* made = new T();
        if (index >= _sharedByType.size()) {
            _sharedByType.resize(index + 1);
        }
        _sharedByType[index] = made;
        _services.push_back({index, made, [](void* instance) { delete static_cast<T*>(instance); }, true});
        return *made;
    }

    /// The host's implementation of an interface. Throws when it has none.
    template <class Interface>
    Interface& Host() const {
        Interface* found = FindHost<Interface>();
        if (!found) [[unlikely]] {
            ThrowMissing(TypeName<Interface>());
        }
        return *found;
    }
    template <class Interface>
    Interface* FindHost() const {
        return _platform.Find<Interface>();
    }

    /// Runs `step` in that phase of every frame from now on, after the steps added before it. For services.
    void On(Phase phase, std::function<void()> step);
    /// Work posted here, from any thread, runs in the next frame's `Messages` phase.
    const Mailbox& MainThread() const { return _mailbox; }
    FrameClock& Clock() { return _clock; }

    /// Runs the start-up hooks around loading the first scene.
    void Start();
    /// Runs one frame, as long as the host's clock has advanced since the last.
    void Tick();

    /// The host's news. Each reaches the components of active objects, then the signal, and only when it is a change.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void WarnLowMemory();
    void Quit();
    bool IsFocused() const { return _focused; }
    bool IsPaused() const { return _paused; }

    /// Asks the host to end the run.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    int ErrorLineCount() const { return _errorLines; }
    /// How many callbacks have failed.
    int ExceptionCount() const { return _exceptions; }

    /// The frames per second that the host aims for.
    int targetFrameRate = 60;

    Signal<bool> onFocus;
    Signal<bool> onPause;
    Signal<> onLowMemory;
    Signal<> onQuit;
    /// Lines that a listener itself logs are not raised again.
    Signal<const LogLine&> onLog;

private:
    friend void Log::Write(LogLevel level, std::string text);

    struct Service {
        std::size_t type;
        void* instance;
        void (*destroy)(void*);
        /// Made by `GetShared`.
        bool shared = false;
    };

    template <class T>
    [[gnu::noinline]] T& Make() {
        T* service = nullptr;
        if constexpr (!std::is_aggregate_v<T> && requires { new T(*this); }) {
            service = new T(*this);
        } else {
            service = new T();
        }
        Adopt({Detail::TypeIndex<T>(), service, [](void* instance) { delete static_cast<T*>(instance); }});
        return *service;
    }

    template <class T>
    T* FindShared(std::size_t index) const {
        return index < _sharedByType.size() ? static_cast<T*>(_sharedByType[index]) : nullptr;
    }

    [[noreturn]] static void ThrowMissing(std::string_view what);
    void Adopt(Service service);
    void Run(Phase phase);
    void Record(const LogLine& line);

    static inline App* _current = nullptr;

    AppDefinition _definition;
    Platform _platform;
    RunOptions _options;
    /// Guards `_services` and `_sharedByType`. Re-entrant, since making a shared `T` may make another.
    std::recursive_mutex _sharedLock;
    std::vector<Service> _services;
    std::vector<void*> _servicesByType;
    std::vector<void*> _sharedByType;
    std::array<std::vector<std::unique_ptr<std::function<void()>>>, static_cast<int>(Phase::Destruction) + 1> _steps;
    Mailbox _mailbox;
    FrameClock _clock;
    double _startedAt = 0;
    int _errorLines = 0;
    int _exceptions = 0;
    bool _focused = true;
    bool _paused = false;
    bool _quit = false;
    bool _quitRequested = false;
    bool _raisingLog = false;
};

} // namespace Engine
