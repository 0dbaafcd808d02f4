#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace Engine {

class App;

/// When a delayed call is made, in game time.
struct Schedule {
    float delay = 0;
    /// Repeats when given, at most once a frame.
    std::optional<float> period;
    /// Lets `CancelCalls` and `HasCalls` find it.
    std::string name;
};

/// Steps the app's routines and makes its delayed calls, each in the order they were started.
class Scheduler {
public:
    explicit Scheduler(App& app);
    ~Scheduler();

    Task Start(Owner owner, Routine routine);
    void StopRoutines(Owner owner);

    Task Call(Owner owner, Schedule schedule, std::function<void()> call);
    /// Without a name: all of the owner's calls.
    void CancelCalls(Owner owner, std::string_view name = {});
    bool HasCalls(Owner owner, std::string_view name = {}) const;

    /// Unwinds everything, for the app's end.
    void StopAll();

private:
    using Job = Detail::Job;

    Job& Add(Owner owner);
    void Step(bool endOfFrame);
    void Resume(Job& job);
    void CallIfDue(Job& job);
    template <class Predicate>
    void StopIf(Predicate matches);

    std::vector<std::unique_ptr<Job>> _jobs;
};

} // namespace Engine
