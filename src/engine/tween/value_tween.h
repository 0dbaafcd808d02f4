#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/ext/quaternion_common.hpp>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Takes a `T` (a float, vector, colour or rotation) from a start value to an end value.
template <class T>
class ValueTimeline : public Timeline {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTimeline(Owner target, Getter get, Setter set, T to, float seconds)
        : Timeline(target, seconds), _to(to), _set(std::move(set)), _get(std::move(get)) {}

    void StartFrom(T from) {
        _get = [from] { return from; };
        _set(from);
    }

protected:
    void Begin() override { _from = _get(); }
    void Apply(float progress) override { Write(ValueAt(progress)); }

    void Write(const T& value) const { _set(value); }

    T ValueAt(float progress) const {
        if (progress == 1) {
            return _to;
        }
        if constexpr (std::is_same_v<T, Quat>) {
            return glm::normalize(glm::slerp(_from, _to, progress));
        } else {
            return LerpUnclamped(_from, _to, progress);
        }
    }

private:
    T _from{};
    T _to;
    Setter _set;
    Getter _get;
};

/// A tween of a value, which can be given a start.
template <class T>
class TweenOf : public Tween {
public:
    explicit TweenOf(std::shared_ptr<ValueTimeline<T>> timeline) : Tween(std::move(timeline)) {}

    /// Sets the value to `start` at once, before any delay, and runs from there. It comes first in a chain.
    /// One number stands for all the axes of a vector, and Euler angles for a rotation.
    template <class Start = T>
    Tween From(const Start& start) const {
        if (const auto timeline = Lock<ValueTimeline<T>>(); timeline && !timeline->IsDone()) {
            if constexpr (std::is_same_v<T, Quat> && std::is_same_v<Start, Vec3>) {
                timeline->StartFrom(Euler(start));
            } else {
                timeline->StartFrom(T(start));
            }
        }
        return *this;
    }
};

/// Tweens any property of `target` to `to`. `get` is read once, at the tween's first update. Neither `get` nor `set` is
/// called once `target` is gone, so they may hold on to it.
template <class Get, class T = std::decay_t<std::invoke_result_t<Get>>>
TweenOf<T> TweenTo(Owner target, Get get, typename ValueTimeline<T>::Setter set, std::type_identity_t<T> to,
                   float seconds) {
    return TweenOf<T>(std::make_shared<ValueTimeline<T>>(target, std::move(get), std::move(set), to, seconds));
}

/// Hands `onValue` a number on its way from `from` to `to`, at every update.
inline Tween TweenValue(Owner owner, float from, float to, float seconds, ValueTimeline<float>::Setter onValue) {
    return TweenTo(owner, [from] { return from; }, std::move(onValue), to, seconds);
}

/// Tweens a variable that lives as long as `owner`: `TweenField(source, source->volume, 1, 2)`.
template <class T>
TweenOf<T> TweenField(Owner owner, T& field, std::type_identity_t<T> to, float seconds) {
    return TweenTo(owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

} // namespace Engine
