#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

/// The value that a track has at one moment of its clip.
template <class T>
struct Keyframe {
    float time; ///< Seconds.
    T value;
    /// How the value arrives from the key before. Without one it flows: smoothly through the keys, never beyond them.
    std::optional<Ease> ease = {};
};

/// How one value changes in the course of a clip. `T` is `float` or `Vec3`. It is written in one of three ways:
///
///     {{0, {30, 0, 0}}, {0.4f, {-30, 0, 0}, Ease::OutBack}}      keys, in order of time
///     Vec3{90, 0, 0}                                             one value, held
///     [](float phase) { return Vec3{0, 360 * phase, 0}; }        a function of the share of the clip that has passed
///
/// Before its first key and after its last a track holds their values; in a looping clip it flows from the last key
/// round to the first.
template <class T>
class Track {
public:
    Track(std::initializer_list<Keyframe<T>> keys) : Track(std::vector(keys)) {}
    /// Throws `std::invalid_argument` when there are no keys or they are out of order.
    Track(std::vector<Keyframe<T>> keys);
    Track(T value) : _keys{{0, value}} {}
    template <std::invocable<float> Function>
    Track(Function function) : _function(std::move(function)) {}

    /// The value `time` seconds into a clip of `length` seconds.
    T At(float time, float length, bool looping) const;

private:
    std::vector<Keyframe<T>> _keys;
    std::function<T(float)> _function;
};

extern template class Track<float>;
extern template class Track<Vec3>;

/// Sways from `from` to `to` and back like a pendulum, `cycles` times in the clip, starting `lead` of a cycle in.
Track<Vec3> Swing(Vec3 from, Vec3 to, float cycles = 1, float lead = 0);

} // namespace Engine
