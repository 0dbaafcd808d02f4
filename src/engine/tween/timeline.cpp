/*
 * Turns passing time into calls of `Apply`. `Advance` counts off the delay, `Seek` finds the cycle
 * and the phase within it, and `Show` bends the phase by the curve or the ease. Callbacks run in
 * between and may kill the timeline, so `IsKilled` is asked again along the way.
 */
#include "engine/tween/timeline.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Engine {

Timeline::Timeline(Owner target, float seconds, Ease ease)
    : timing{.duration = std::max(0.f, seconds), .ease = ease}, _target(target) {}

Timeline::Extras& Timeline::GetExtras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
    }
    return *_extras;
}

void Timeline::KillWhere(const std::function<bool(const Timeline&)>& matches) {
    if (matches(*this)) {
        Kill();
    }
}

void Timeline::Advance(float seconds) {
    _elapsed += seconds;
    if (_elapsed + kTolerance >= timing.delay) {
        Seek(std::max(0.0, _elapsed - timing.delay));
    }
}

void Timeline::Seek(double time) {
    if (!_started && !IsKilled()) {
        Start();
    }

    // The end is the last cycle at phase 1, not the next at 0. Phase 1 also serves a duration near
    // zero, which must not be divided by.
    const bool atEnd = timing.cycles != kEndless && time + kTolerance >= Length();
    int cycle = atEnd ? timing.cycles - 1 : 0;
    float phase = 1;
    if (!atEnd && timing.duration > kTolerance) {
        // Time 2.5 with a duration of 1 is cycle 2 at phase 0.5.
        const double position = time / timing.duration;
        cycle = static_cast<int>(position);
        phase = static_cast<float>(position - cycle);
    }

    // A cycle that ended within this step is played out, so that nothing in it is skipped.
    while (_cycle < cycle && !IsKilled()) {
        Show(1);
        ++_cycle;
        // `_cycle` already names the next cycle here; one that runs forward must first be set back
        // to the beginning.
        if (!RunsBackward() && !IsKilled()) {
            ApplyBeginning();
        }
    }
    if (IsKilled()) {
        return;
    }
    _cycle = cycle;
    Show(phase);

    Announce(&Extras::onUpdate);
    if (atEnd && !_completed) {
        _completed = true;
        Announce(&Extras::onComplete);
    }
}

void Timeline::Rewind() {
    // Before the start there is nothing to undo, and no start value has been read to go back to.
    if (_started && !IsKilled()) {
        ApplyBeginning();
        _cycle = 0;
        _started = false;
        _completed = false;
    }
}

void Timeline::Start() {
    _started = true;
    // Heard before `Begin`, so start values include what the callback changes.
    Announce(&Extras::onStart);
    if (!_begun && !IsKilled()) {
        _begun = true;
        Begin();
    }
}

void Timeline::Announce(Signal<> Extras::* signal) {
    if (_extras && !IsKilled()) {
        Guarded(_target, [&] { ((*_extras).*signal).Raise(); });
    }
}

void Timeline::Show(float phase) {
    // Mirrored before easing, so the way back retraces the same curve.
    const float time = RunsBackward() ? 1 - phase : phase;
    Apply(_extras && _extras->curve ? _extras->curve->Evaluate(time) : Evaluate(timing.ease, time));
}

} // namespace Engine
