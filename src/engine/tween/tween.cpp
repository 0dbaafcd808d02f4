/*
 * Implements the chainable tween handle. Constructing one from a timeline gives the TweenSystem
 * the owning pointer, while the handle keeps a weak one. Each setting goes through Edit, which
 * changes the live timeline in place and returns a copy of the handle, so a whole chain acts on
 * one timeline and does nothing once that is gone.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/tween/tween_system.h"

namespace Engine {

Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(timeline) {
    App::Current().Get<TweenSystem>().Play(std::move(timeline));
}

Tween Tween::With(Ease ease) const {
    return Edit([&](Timeline& timeline) { timeline.timing.ease = ease; });
}

Tween Tween::With(Curve curve) const {
    return Edit([&](Timeline& timeline) { timeline.GetExtras().curve = std::move(curve); });
}

Tween Tween::After(float seconds) const {
    // A negative delay counts as none.
    return Edit([&](Timeline& timeline) { timeline.timing.delay = std::max(0.f, seconds); });
}

Tween Tween::InRealTime() const {
    return Edit([](Timeline& timeline) { timeline.timing.realTime = true; });
}

Tween Tween::WithId(TweenId id) const {
    return Edit([&](Timeline& timeline) { timeline.GetExtras().id = std::move(id); });
}

Tween Tween::Repeat(int cycles) const {
    return Edit([&](Timeline& timeline) { timeline.timing.cycles = std::max(1, cycles); });
}

Tween Tween::Forever() const {
    return Edit([](Timeline& timeline) { timeline.timing.cycles = Timeline::kEndless; });
}

Tween Tween::BackAndForth() const {
    return Edit([](Timeline& timeline) {
        timeline.timing.backAndForth = true;
        // A single cycle would only go there, so one becomes two. A larger count stays: Repeat(3)
        // before this runs there, back, there. Repeat(1) after it would set the count to one
        // again.
        if (timeline.timing.cycles == 1) {
            timeline.timing.cycles = 2;
        }
    });
}

void Tween::Kill() const {
    Edit([](Timeline& timeline) { timeline.Kill(); });
}

bool Tween::IsDone() const {
    const auto timeline = Lock();
    // The system lets go of ended timelines, so an expired pointer also means done.
    return !timeline || timeline->IsDone();
}

Tween Countdown(Owner owner, float seconds) {
    return Tween(std::make_shared<Timeline>(owner, seconds, Ease::Linear));
}

void KillTweens(Owner target) {
    App::Current().Get<TweenSystem>().KillWhere([&](const Timeline& timeline) { return timeline.Target() == target; });
}

void KillTweensWithId(const TweenId& id) {
    App::Current().Get<TweenSystem>().KillWhere([&](const Timeline& timeline) { return timeline.HasId(id); });
}

} // namespace Engine
