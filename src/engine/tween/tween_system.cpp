/*
 * Advances the running timelines once per tween phase, then drops those that have ended in one
 * sweep. Play only appends and KillWhere only passes its test on to the timelines, so neither
 * takes entries out of the list that Update is walking.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/app.h"

namespace Engine {
namespace {

bool IsRunning(const std::shared_ptr<Timeline>& timeline) {
    // A nested timeline counts as not running here, so the next sweep takes it off this list.
    return !timeline->IsNested() && !timeline->IsDone();
}

} // namespace

TweenSystem::TweenSystem(App& app) {
    app.On(Phase::Tweens, [this] { Update(); });
}

void TweenSystem::SetCapacity(std::size_t tweens, std::size_t sequences) {
    _running.reserve(tweens + sequences);
}

std::size_t TweenSystem::RunningCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(_running, IsRunning));
}

void TweenSystem::Play(std::shared_ptr<Timeline> timeline) {
    _running.push_back(std::move(timeline));
}

void TweenSystem::KillWhere(const std::function<bool(const Timeline&)>& matches) {
    for (const auto& timeline : _running) {
        timeline->KillWhere(matches);
    }
}

void TweenSystem::Update() {
    const float gameSeconds = Time::Delta(TimeBase::Game);
    const float realSeconds = Time::Delta(TimeBase::Real);

    // By index, and with nothing removed until the end: callbacks make and kill tweens.
    bool anyEnded = false;
    // The count is taken once, so timelines that callbacks add wait for the next update.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // This refers to the timeline itself, not to its slot, so it stays valid when an added
        // tween makes the vector reallocate.
        Timeline& timeline = *_running[i];
        if (IsRunning(_running[i])) {
            const float seconds = timeline.timing.realTime ? realSeconds : gameSeconds;
            if (!Guarded(timeline.Target(), [&] { timeline.Advance(seconds); })) {
                timeline.Kill();
            }
        }
        // Asked again after the step, which may have ended the timeline.
        anyEnded = anyEnded || !IsRunning(_running[i]);
    }
    if (anyEnded) {
        std::erase_if(_running, std::not_fn(IsRunning));
    }
}

} // namespace Engine
