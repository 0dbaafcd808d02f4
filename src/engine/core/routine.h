#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace Engine {

/// Something with an end that a routine can wait for: a tween, a scene load, a started routine, a request.
template <class T>
concept Waitable = requires(T& waitable) {
    { waitable.IsDone() } -> std::convertible_to<bool>;
};

/// `co_await NextFrame()`: goes on after the next frame's updates.
struct NextFrame {};

/// `co_await EndOfFrame()`: goes on once the frame has been drawn.
struct EndOfFrame {};

/// `co_await Seconds(1.5f)`: goes on when that much game time has passed, in the next frame at the earliest.
struct Seconds {
    explicit Seconds(float seconds, TimeBase timeBase = TimeBase::Game)
        : base(timeBase), end(Time::Now(timeBase) + seconds) {}
    bool IsOver() const;

    TimeBase base;
    double end;
};

/// The same in real time, which a paused game does not hold up.
inline Seconds RealSeconds(float seconds) {
    return Seconds(seconds, TimeBase::Real);
}

/// `co_await Until([&] { return ready; })`: tests at once, and then once a frame.
template <class Condition>
struct Until {
    explicit Until(Condition test) : condition(std::move(test)) {}
    bool IsDone() { return condition(); }

    Condition condition;
};

namespace Detail {

/// Where a started routine has stopped, and what it waits for there.
struct Suspension {
    std::coroutine_handle<> resumeAt;
    /// Null when the right moment of a frame is all it waits for.
    bool (*isOver)(void* subject) = nullptr;
    void* subject = nullptr;
    std::int64_t frame = 0;
    bool untilEndOfFrame = false;
};

} // namespace Detail

/// A sequence that waits across frames, written as a coroutine. It does nothing until it is started (`StartRoutine`) or
/// awaited by another routine, which then runs it as part of itself and gets its exceptions.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) {
            _handle.destroy();
        }
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class Routine::promise_type {
    /// Suspends the whole chain of routines and leaves word with the scheduler.
    struct Pause {
        bool await_ready() const { return false; }
        void await_suspend(Handle routine) {
            wait.resumeAt = routine;
            wait.frame = Time::FrameCount();
            *routine.promise()._suspension = wait;
        }
        void await_resume() const {}

        Detail::Suspension wait;
    };

    /// Runs another routine in place.
    struct Call {
        bool await_ready() const { return false; }
        Handle await_suspend(Handle caller) const {
            callee.promise()._caller = caller;
            callee.promise()._suspension = caller.promise()._suspension;
            return callee;
        }
        void await_resume() const { callee.promise().RethrowFailure(); }

        Handle callee;
    };

    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle routine) const noexcept { return routine.promise()._caller; }
    };

public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { _failure = std::current_exception(); }

    // An awaited temporary lives in the coroutine's frame until the wait is over, so pointing at it is safe.
    Call await_transform(Routine&& callee) const { return {callee._handle}; }
    Pause await_transform(NextFrame) const { return {}; }
    Pause await_transform(EndOfFrame) const { return {.wait = {.untilEndOfFrame = true}}; }
    Pause await_transform(Seconds&& seconds) const {
        return {
            .wait = {.isOver = [](void* self) { return static_cast<Seconds*>(self)->IsOver(); }, .subject = &seconds}};
    }
    /// Does not wait for what is already done. A named waitable is copied, so reassigning it does not change the wait.
    template <Waitable T>
    auto await_transform(T waitable) const {
        struct Poll : Pause {
            bool await_ready() { return subject.IsDone(); }
            void await_suspend(Handle routine) {
                this->wait.isOver = [](void* self) -> bool { return static_cast<T*>(self)->IsDone(); };
                this->wait.subject = &subject;
                Pause::await_suspend(routine);
            }
            T subject;
        };
        return Poll{{}, std::move(waitable)};
    }

private:
    friend class Scheduler;

    void RethrowFailure() const {
        if (_failure) {
            std::rethrow_exception(_failure);
        }
    }

    std::coroutine_handle<> _caller = std::noop_coroutine();
    Detail::Suspension* _suspension = nullptr;
    std::exception_ptr _failure;
};

namespace Detail {
struct Job;
}

/// A started routine or a delayed call. An empty handle counts as done.
class Task {
public:
    Task() = default;
    explicit Task(Ref<Detail::Job> job) : _job(job) {}

    /// True once it has ended, failed or been stopped, or its owner is gone.
    bool IsDone() const;
    /// Unwinds the routine now or, when it is stopping itself, at its next wait.
    void Stop() const;

private:
    Ref<Detail::Job> _job;
};

/// Runs the routine's first step now, and the rest until it or its owner ends.
/// Components use `Component::StartRoutine`, which also ends the routine when their object is deactivated.
Task StartRoutine(Owner owner, Routine routine);

} // namespace Engine
