#pragma once

#include <memory>
#include <utility>

#include "engine/tween/timeline.h"

namespace Engine {

/// A handle to a change over time. The change runs whether or not the handle is kept, from the next tween update on,
/// and ends with its target. Settings are chained on when it is made:
///
///     ScaleTo(bar, 1, 0.25f).From(0.1f).With(Ease::OutBack).Then(this, &Worker::OnBarShown);
///
/// A handle that is empty, or whose tween has ended, is done and ignores everything. Routines can await a handle.
class Tween {
public:
    Tween() = default;
    /// Starts `timeline`. For those who write new kinds of tween.
    explicit Tween(std::shared_ptr<Timeline> timeline);

    /// The default is `Ease::OutQuad`; sequences, countdowns and shakes are linear.
    Tween With(Ease ease) const;
    /// `curve` maps the share of the time (0 to 1) to the share of the way.
    Tween With(Curve curve) const;
    /// Waits `seconds` first, once.
    Tween After(float seconds) const;
    /// Runs whatever the time scale is. A tween inside a sequence follows the sequence's clock.
    Tween InRealTime() const;
    Tween WithId(TweenId id) const;

    /// Plays `cycles` times in all, each from the beginning.
    Tween Repeat(int cycles) const;
    Tween Forever() const;
    /// Plays there and back again. With `Repeat` or `Forever`, every second cycle runs backward.
    Tween BackAndForth() const;

    /// Calls back when the delay is over, before the start value is read.
    /// Callbacks are given as to `Signal::Connect`, and are dropped with their `listener`.
    template <class Listener, class Callback>
    Tween OnStart(const Listener& listener, Callback callback) const {
        return Listen(&Timeline::Extras::onStart, listener, std::move(callback));
    }

    /// Calls back after every step, the last one included.
    template <class Listener, class Callback>
    Tween OnUpdate(const Listener& listener, Callback callback) const {
        return Listen(&Timeline::Extras::onUpdate, listener, std::move(callback));
    }

    /// Calls back when the tween completes, never when it is killed.
    template <class Listener, class Callback>
    Tween Then(const Listener& listener, Callback callback) const {
        return Listen(&Timeline::Extras::onComplete, listener, std::move(callback));
    }

    /// Stops the tween where it is.
    void Kill() const;

    /// Whether it has completed, was killed or has lost its target.
    bool IsDone() const;

protected:
    /// The timeline as the `T` that it was made as; null once it is gone.
    template <class T = Timeline>
    std::shared_ptr<T> Lock() const {
        return std::static_pointer_cast<T>(_timeline.lock());
    }

private:
    friend class Sequence;

    template <class Change>
    Tween Edit(Change change) const {
        if (const auto timeline = Lock()) {
            change(*timeline);
        }
        return *this;
    }

    template <class Listener, class Callback>
    Tween Listen(Signal<> Timeline::Extras::* signal, const Listener& listener, Callback callback) const {
        return Edit([&](Timeline& timeline) { (timeline.GetExtras().*signal).Connect(listener, std::move(callback)); });
    }

    std::weak_ptr<Timeline> _timeline;
};

/// A tween that changes nothing: a wait that can be killed. `Countdown(this, 2).Then(this, &Truck::Leave)`.
Tween Countdown(Owner owner, float seconds);

/// Kills every tween of `target`: those made on a transform, a UI element or the like, and the sequences and countdowns
/// it owns. One inside another's sequence stops too, while the rest of that sequence plays on.
void KillTweens(Owner target);

void KillTweensWithId(const TweenId& id);

} // namespace Engine
