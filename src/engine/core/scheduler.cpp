/*
 * Keeps routines and delayed calls as jobs in one list and steps through it twice a frame. The
 * Routines phase makes due calls and resumes routines that wait for a frame, a time or a
 * condition; the EndOfFrame phase resumes those that wait for it, then sweeps out ended jobs.
 * Stopping a job only retires it and unwinds its routine, so the list does not shrink under a
 * running step.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/app.h"

namespace Engine {
namespace {

/// Frame times add up with rounding; a wait of exactly sixty frames must not take sixty-one.
constexpr double kTimeRounding = 1e-6;

} // namespace

// Holds either a routine or a call. Being an entity, it empties the Ref in each Task as soon as it
// retires.
struct Detail::Job final : Entity {
    bool IsLive() const { return Id().IsAlive() && owner.IsAlive(); }
    bool IsCall(Owner of, std::string_view name) const {
        return call && IsLive() && owner == of && (name.empty() || schedule.name == name);
    }

    void Stop() {
        Retire();
        if (!running) {
            // Moved out first: unwinding runs destructors, and those may reach this job again.
            const auto unwound = std::exchange(routine, std::nullopt);
        }
    }

    Owner owner;
    // Set while the routine is executing. A coroutine may be destroyed only while suspended, so
    // Stop then leaves the unwinding to Resume.
    bool running = false;

    std::optional<Routine> routine;
    // The promises of the routine and of those it awaits point here, so a job must keep its
    // address.
    Suspension suspension;

    std::function<void()> call;
    Schedule schedule;
    double due = 0;
};

bool Seconds::IsOver() const {
    return Time::Now(base) + kTimeRounding >= end;
}

bool Task::IsDone() const {
    return !_job || !_job->IsLive();
}

void Task::Stop() const {
    if (_job) {
        _job->Stop();
    }
}

Task StartRoutine(Owner owner, Routine routine) {
    return App::Current().Get<Scheduler>().Start(owner, std::move(routine));
}

Scheduler::Scheduler(App& app) {
    app.On(Phase::Routines, [this] { Step(false); });
    app.On(Phase::EndOfFrame, [this] {
        Step(true);
        // Jobs whose owner is gone are still unretired. This retires and unwinds them, so that the
        // erase below finds them by their dead id.
        StopIf([](const Job& job) { return !job.IsLive(); });
        std::erase_if(_jobs, [](const auto& job) { return !job->Id().IsAlive(); });
    });
}

// Defined here because destroying the jobs needs the complete Job type.
Scheduler::~Scheduler() = default;

Task Scheduler::Start(Owner owner, Routine routine) {
    if (!owner.IsAlive()) {
        return {};
    }
    Job& job = Add(owner);
    const Task task(job);
    job.suspension.resumeAt = routine._handle;
    // Must be set before the first resume, which writes its wait through this pointer. Moving the
    // routine afterwards moves only the handle, not the promise.
    routine._handle.promise()._suspension = &job.suspension;
    job.routine = std::move(routine);
    Resume(job);
    return task;
}

Task Scheduler::Call(Owner owner, Schedule schedule, std::function<void()> call) {
    Job& job = Add(owner);
    job.due = Time::Now() + schedule.delay;
    job.schedule = std::move(schedule);
    job.call = std::move(call);
    return Task(job);
}

void Scheduler::StopRoutines(Owner owner) {
    StopIf([&](const Job& job) { return job.routine && job.owner == owner; });
}

void Scheduler::CancelCalls(Owner owner, std::string_view name) {
    StopIf([&](const Job& job) { return job.IsCall(owner, name); });
}

bool Scheduler::HasCalls(Owner owner, std::string_view name) const {
    return std::ranges::any_of(_jobs, [&](const auto& job) { return job->IsCall(owner, name); });
}

void Scheduler::StopAll() {
    StopIf([](const Job&) { return true; });
    // Frees the jobs at once, so it must not be called from within one: Step and Resume still hold
    // references to it.
    _jobs.clear();
}

Detail::Job& Scheduler::Add(Owner owner) {
    Job& job = *_jobs.emplace_back(std::make_unique<Job>());
    job.owner = owner;
    return job;
}

template <class Predicate>
void Scheduler::StopIf(Predicate matches) {
    // By index: unwinding a routine may start others.
    for (std::size_t i = 0; i < _jobs.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (matches(*_jobs[i])) {
            _jobs[i]->Stop();
        }
    }
}

void Scheduler::Step(bool endOfFrame) {
    const std::int64_t frame = Time::FrameCount();
    // By index and up to the count at the start: a job that is resumed may start others, and those wait for the next
    // step.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Job& job = *_jobs[i];
        const Detail::Suspension& wait = job.suspension;
        // Calls never set untilEndOfFrame, so they are made only in the Routines step.
        if (!job.IsLive() || wait.untilEndOfFrame != endOfFrame) {
            continue;
        }
        if (job.call) {
            CallIfDue(job);
        } else if (endOfFrame || wait.frame < frame) {
            Resume(job);
        }
    }
}

void Scheduler::Resume(Job& job) {
    // The handle to resume may lie several awaited routines deep, but only the end or failure of
    // the outermost one ends the job.
    const Routine::Handle outermost = job.routine->_handle;
    job.running = true;
    const bool succeeded = Guarded(job.owner, [&] {
        const Detail::Suspension& wait = job.suspension;
        // Liveness is tested after the condition, since the condition is foreign code that may
        // stop this job or destroy its owner.
        if ((!wait.isOver || wait.isOver(wait.subject)) && job.IsLive()) {
            wait.resumeAt.resume();
            outermost.promise().RethrowFailure();
        }
    });
    job.running = false;
    if (!succeeded || outermost.done() || !job.IsLive()) {
        job.Stop();
    }
}

void Scheduler::CallIfDue(Job& job) {
    const double now = Time::Now();
    if (now + kTimeRounding < job.due) {
        return;
    }
    if (job.schedule.period) {
        // Counting from the due time keeps small delays from adding up: due at 2 with period 1 and
        // called at 2.01, the next is at 3. After a hitch to 4.5 the next is due at 4.5, so missed
        // calls do not pile up.
        job.due = std::max(job.due + *job.schedule.period, now);
    } else {
        // Ended before it is made, so the call no longer finds itself pending and can schedule
        // itself anew.
        job.Stop();
    }
    Guarded(job.owner, job.call);
}

} // namespace Engine
