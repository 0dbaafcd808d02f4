/*
 * Describes an animation as tracks and timed events, built up through chained calls. Each typed
 * track is wrapped in a function that samples it and encodes the result as a pose value, so
 * offsets, turns and numbers can be baked alike. The length is fixed from the start, and events
 * are checked against it.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/pose_value.h"

namespace Engine {
namespace {

// Show and Hide share this property, so on the same path they address one channel and the later
// call replaces the earlier.
constexpr FloatProperty kActive{
    .get = [](Object& object) { return object.IsActiveSelf() ? 1.f : 0.f; },
    .set = [](Object& object, float value) { object.SetActive(value > 0.5f); },
};

} // namespace

Clip::Clip(float seconds) : _length(seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        throw std::invalid_argument("A clip must have a length");
    }
}

template <class T, class Encode>
Clip& Clip::Add(Channel channel, Track<T> track, Encode encode) {
    // One track per channel: two would both add to the same pose entry.
    std::erase_if(_tracks, [&](const ChannelTrack& other) { return other.channel == channel; });
    // Looping is passed in at sampling time, so Looping() may be called before or after the tracks
    // are added.
    auto sample = [track = std::move(track), encode](float time, float length, bool looping) {
        return encode(track.At(time, length, looping));
    };
    _tracks.push_back({std::move(channel), std::move(sample)});
    return *this;
}

Clip& Clip::Looping() {
    _looping = true;
    return *this;
}

Clip& Clip::Move(std::string path, Track<Vec3> offset) {
    return Add({Channel::Kind::Position, std::move(path)}, std::move(offset), PoseValue::OfOffset);
}

Clip& Clip::Turn(std::string path, Track<Vec3> eulerAngles) {
    return Add({Channel::Kind::Rotation, std::move(path)}, std::move(eulerAngles), PoseValue::OfTurn);
}

Clip& Clip::Scale(std::string path, Track<Vec3> factor) {
    return Add({Channel::Kind::Scale, std::move(path)}, std::move(factor), PoseValue::OfFactor);
}

Clip& Clip::Grow(std::string path, Track<float> factor) {
    // Uses the same channel as Scale, so the later of the two wins for a path.
    return Add({Channel::Kind::Scale, std::move(path)}, std::move(factor),
               [](float value) { return PoseValue::OfFactor(Vec3(value)); });
}

Clip& Clip::Show(std::string path, float from, float until) {
    // The track gives a phase, which times the length is seconds. In a 2 s clip shown from 0.5
    // until 1, phase 0.25 is 0.5 s and shows, while phase 0.5 is 1 s and hides.
    return Value(std::move(path), kActive, [from, until, length = _length](float phase) {
        return phase * length >= from && phase * length < until ? 1.f : 0.f;
    });
}

Clip& Clip::Hide(std::string path) {
    return Value(std::move(path), kActive, 0.f);
}

Clip& Clip::Value(std::string path, FloatProperty property, Track<float> values) {
    return Add({Channel::Kind::Property, std::move(path), property}, std::move(values), PoseValue::OfNumber);
}

Clip& Clip::Event(float time, std::string method) {
    if (time < 0 || time > _length) {
        throw std::invalid_argument("The event '" + method + "' lies outside its clip");
    }
    // Keeps the cues sorted by time; those at the same time stay in the order they were added.
    _cues.insert(std::ranges::upper_bound(_cues, time, {}, &Cue::time), {time, std::move(method)});
    return *this;
}

} // namespace Engine
