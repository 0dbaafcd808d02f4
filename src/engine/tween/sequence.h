#pragma once

#include <utility>

#include "engine/tween/tween.h"

namespace Engine {

/// Tweens laid out on one time line and played as one tween:
///
///     _pulse = Sequence(this).Append(ScaleTo(icon, 1.25f, 0.15f)).Append(ScaleTo(icon, 1, 0.1f));
///
/// A tween is set up before it is added, and cannot be endless. Each reads its start value when its turn comes; where
/// two change the same thing, the one that starts later, or was added later, wins. The sequence's own settings come
/// last in a chain, and its ease bends the whole time line.
class Sequence : public Tween {
public:
    /// The sequence ends with `owner`, and `KillTweens(owner)` kills it.
    explicit Sequence(Owner owner);

    /// Plays `tween` when all that was added so far has ended.
    Sequence Append(const Tween& tween) const;
    /// Plays `tween` from the same moment as the last one appended.
    Sequence Join(const Tween& tween) const;
    /// Plays `tween` from `seconds` into the sequence.
    Sequence Insert(float seconds, const Tween& tween) const;

    template <class Listener, class Callback>
    Sequence AppendCall(const Listener& listener, Callback callback) const {
        return Append(Countdown(listener, 0).Then(listener, std::move(callback)));
    }
};

} // namespace Engine
