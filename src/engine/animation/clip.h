#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/track.h"
#include "engine/scene/object.h"

namespace Engine {

/// A piece of animation: tracks for objects that are named by their path from the animator's object.
///
///     Clip(0.8f).Looping().Turn("Hips/LegL", Swing({30, 0, 0}, {-30, 0, 0})).Event(0.4f, "OnStep")
///
/// Moves, turns and scales are relative to the rest pose, which is how the objects stood when the animator first ran.
/// So one clip fits bodies of any build, and whatever the playing clip leaves out is at rest.
class Clip {
public:
    /// A track in the form in which poses are blended: a plain weighted sum, with all zeros for the rest pose.
    struct ChannelTrack {
        Channel channel;
        std::function<Vec4(float time, float length, bool looping)> sample;
    };

    struct Cue {
        float time;
        std::string method;
    };

    /// `Clip()` is the rest pose. Throws `std::invalid_argument` unless `seconds` is above zero.
    explicit Clip(float seconds = 1);

    Clip& Looping();

    /// Adds an offset to the local position.
    Clip& Move(std::string path, Track<Vec3> offset);
    /// Turns by Euler angles about the object's own axes. Angles may run past 180 degrees.
    Clip& Turn(std::string path, Track<Vec3> eulerAngles);
    /// Multiplies the local scale.
    Clip& Scale(std::string path, Track<Vec3> factor);
    /// Multiplies the local scale by the same factor on all axes.
    Clip& Grow(std::string path, Track<float> factor);

    /// Keeps the object active from `from` to `until` seconds, and inactive for the rest of the clip.
    Clip& Show(std::string path, float from = 0, float until = kForever);
    Clip& Hide(std::string path);

    /// Drives any number. Unlike those of transforms, the values are absolute.
    Clip& Value(std::string path, FloatProperty property, Track<float> values);

    /// Drives a component's number through a getter and a setter, or through a public field:
    /// `Value<&Lamp::Brightness, &Lamp::SetBrightness>(...)`, `Value<&AudioSource::volume>(...)`.
    template <auto Get, auto Set = Get>
    Clip& Value(std::string path, Track<float> values) {
        using Holder = std::remove_pointer_t<decltype(HolderOf(Set))>;
        const auto get = [](Object& object) -> float { return std::invoke(Get, *object.GetComponent<Holder>()); };
        const auto set = [](Object& object, float value) {
            if constexpr (std::is_member_object_pointer_v<decltype(Set)>) {
                std::invoke(Set, *object.GetComponent<Holder>()) = value;
            } else {
                std::invoke(Set, *object.GetComponent<Holder>(), value);
            }
        };
        return Value(std::move(path), {get, set}, std::move(values));
    }

    /// Each time the clip passes `time`, calls the described method of that name on the components of the animator's
    /// object. The method takes nothing, or an `AnimationEvent`.
    Clip& Event(float time, std::string method);

    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    const std::vector<ChannelTrack>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return _cues; }

private:
    static constexpr float kForever = 1e30f;

    template <class Member, class Holder>
    static Holder* HolderOf(Member Holder::*);

    /// A second track for a channel replaces the first, so that a clip can be copied and varied.
    template <class T, class Encode>
    Clip& Add(Channel channel, Track<T> track, Encode encode);

    float _length;
    bool _looping = false;
    std::vector<ChannelTrack> _tracks;
    std::vector<Cue> _cues;
};

} // namespace Engine
