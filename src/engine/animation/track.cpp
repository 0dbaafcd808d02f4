#include "engine/animation/track.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/tween/hermite.h"

namespace Engine {
namespace {

/// The slope at a key, from the slopes of the straight lines on either side. It is flat at a peak, and elsewhere
/// shallow enough for the curve to stay between its keys.
float SlopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    return {SlopeBetween(before.x, after.x), SlopeBetween(before.y, after.y), SlopeBetween(before.z, after.z)};
}

/// A track's keys, continued in both directions: the ends repeat, or, in a loop, the keys come round again.
template <class T>
class EndlessKeys {
public:
    EndlessKeys(std::span<const Keyframe<T>> keys, float length, bool looping) : _keys(keys), _length(length) {
        const bool spansClip = keys.back().time - keys.front().time >= length;
        // A last key that lies on the next round's first is that key, unless the value is meant to jump there.
        if (looping && !spansClip) {
            _period = Count();
        } else if (looping && keys.back().value == keys.front().value) {
            _period = Count() - 1;
        }
    }

    Keyframe<T> operator[](int index) const {
        if (_period == 0 || (index >= 0 && index < Count())) {
            return _keys[std::clamp(index, 0, Count() - 1)];
        }
        Keyframe<T> key = (*this)[index < 0 ? index + _period : index - _period];
        key.time += index < 0 ? -_length : _length;
        return key;
    }

    T SlopeAt(int index) const { return SlopeBetween(LineSlope(index - 1), LineSlope(index)); }

private:
    int Count() const { return static_cast<int>(_keys.size()); }

    T LineSlope(int index) const {
        const Keyframe<T> from = (*this)[index];
        const Keyframe<T> to = (*this)[index + 1];
        return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : T(0);
    }

    std::span<const Keyframe<T>> _keys;
    float _length;
    int _period = 0; ///< Keys to a round; 0 when they do not come round.
};

} // namespace

template <class T>
Track<T>::Track(std::vector<Keyframe<T>> keys) : _keys(std::move(keys)) {
    if (_keys.empty() || !std::ranges::is_sorted(_keys, {}, &Keyframe<T>::time)) {
        throw std::invalid_argument("A track needs keys, in order of time");
    }
}

template <class T>
T Track<T>::At(float time, float length, bool looping) const {
    if (_function) {
        return _function(time / length);
    }

    const EndlessKeys<T> keys(_keys, length, looping);
    const auto next = static_cast<int>(std::ranges::upper_bound(_keys, time, {}, &Keyframe<T>::time) - _keys.begin());
    const Keyframe<T> from = keys[next - 1];
    const Keyframe<T> to = keys[next];
    const float span = to.time - from.time;
    if (span <= 0) {
        return from.value;
    }

    const float t = (time - from.time) / span;
    const T way = to.value - from.value;
    if (to.ease) {
        return from.value + way * Evaluate(*to.ease, t);
    }
    return from.value + HermiteOffset(way, keys.SlopeAt(next - 1) * span, keys.SlopeAt(next) * span, t);
}

template class Track<float>;
template class Track<Vec3>;

Track<Vec3> Swing(Vec3 from, Vec3 to, float cycles, float lead) {
    return [=](float phase) { return Lerp(from, to, (1 - std::cos(2 * kPi * (phase * cycles + lead))) / 2); };
}

} // namespace Engine
