/*
 * Makes the tweens that move, turn and scale a transform. `Property` binds a getter and a setter
 * of `Transform` at compile time and builds plain value tweens from them, for the whole value or
 * for one axis. Jumps and paths need more than a straight blend and have timelines of their own.
 * The functions at the end dereference the transform and choose among these.
 */
#include "engine/tween/transform_tweens.h"

#include <optional>

#include "engine/tween/catmull_rom_path.h"

namespace Engine {
namespace {

// The values serve as indices into a vector.
enum Axis { kX, kY, kZ };

/// A property of a transform, as the getter and the setter that a tween needs.
template <auto Get, auto Set>
struct Property {
    using Value = std::invoke_result_t<decltype(Get), Transform>;

    // The closures hold the transform by reference and so must not outlive it; `To` and `AxisTo`
    // also name it as the tween's target.
    static auto Getter(Transform& transform) {
        return [&transform] { return (transform.*Get)(); };
    }
    static auto Setter(Transform& transform) {
        return [&transform](const Value& value) { (transform.*Set)(value); };
    }

    static TweenOf<Value> To(Transform& transform, Value value, float seconds) {
        return TweenTo(transform, Getter(transform), Setter(transform), value, seconds);
    }

    // Called for positions only. Members of a template are compiled when used, so the other
    // properties need not support indexing.
    static TweenOf<float> AxisTo(Transform& transform, Axis axis, float value, float seconds) {
        const auto get = [&transform, axis] { return (transform.*Get)()[axis]; };
        const auto set = [&transform, axis](float coordinate) {
            // The whole value is read anew at each write. A value remembered from the start would
            // undo what a tween on another axis has done since, and `MoveXTo` and `MoveYTo` could
            // not run together.
            Value changed = (transform.*Get)();
            changed[axis] = coordinate;
            (transform.*Set)(changed);
        };
        return TweenTo(transform, get, set, value, seconds);
    }
};

using Position = Property<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Property<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using Rotation = Property<&Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Property<&Transform::LocalRotation, &Transform::SetLocalRotation>;
using Scale = Property<&Transform::LocalScale, static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale)>;

// Adds arcs to a straight move. `Place` is the `Property` to be moved, so one class serves world
// and local positions.
template <class Place>
class JumpTimeline final : public ValueTimeline<Vec3> {
public:
    JumpTimeline(Transform& transform, Vec3 to, float height, float seconds, int jumps)
        : ValueTimeline(transform, Place::Getter(transform), Place::Setter(transform), to, seconds),
          _height(height),
          _jumps(static_cast<float>(jumps)) {}

private:
    void Apply(float progress) override {
        // The progress is clamped for the arcs alone, so an ease that overshoots carries the
        // straight part further but starts no extra jump.
        const float inJump = Repeat(Clamp01(progress) * _jumps, 1);
        // The factor 4 makes the parabola peak at 1 in the middle of a jump. With height 2 and two
        // jumps, progress 0.25 is 0.5 into the first and lifts by 2. Both 0 and 1 give no lift, so
        // landings lie on the straight line.
        Write(ValueAt(progress) + kUp * (_height * 4 * inJump * (1 - inJump)));
    }

    float _height;
    float _jumps;
};

// Follows a curve that can be built only when the tween starts, because its first point is where
// the transform is then.
class PathTimeline final : public Timeline {
public:
    PathTimeline(Transform& transform, std::vector<Vec3> waypoints, float seconds)
        : Timeline(transform, seconds), _transform(transform), _waypoints(std::move(waypoints)) {}

private:
    void Begin() override {
        // Read here and not in the constructor, so that within a sequence the path begins where
        // the earlier steps have left the transform.
        _waypoints.insert(_waypoints.begin(), _transform.Position());
        // Gives the waypoints away, which works because `Begin` runs once: `Rewind` keeps the path
        // and its starting point.
        _path.emplace(std::move(_waypoints));
    }

    // `Begin` has filled `_path` by now. `PointAt` holds progress outside 0 to 1 at the ends of
    // the path, so an overshooting ease does not leave it.
    void Apply(float progress) override { _transform.SetPosition(_path->PointAt(progress)); }

    // Reached only through `Seek` and `Rewind`, which check first that the target, this same
    // transform, is alive.
    Transform& _transform;
    std::vector<Vec3> _waypoints;
    std::optional<CatmullRomPath> _path;
};

} // namespace

TweenOf<Vec3> MoveTo(Ref<Transform> transform, Vec3 position, float seconds) {
    return Position::To(*transform, position, seconds);
}

TweenOf<Vec3> LocalMoveTo(Ref<Transform> transform, Vec3 position, float seconds) {
    return LocalPosition::To(*transform, position, seconds);
}

// The tween's value is the single coordinate, so its start is read from that axis alone.
TweenOf<float> MoveXTo(Ref<Transform> transform, float x, float seconds) {
    return Position::AxisTo(*transform, kX, x, seconds);
}

TweenOf<float> MoveYTo(Ref<Transform> transform, float y, float seconds) {
    return Position::AxisTo(*transform, kY, y, seconds);
}

TweenOf<float> MoveZTo(Ref<Transform> transform, float z, float seconds) {
    return Position::AxisTo(*transform, kZ, z, seconds);
}

TweenOf<float> LocalMoveXTo(Ref<Transform> transform, float x, float seconds) {
    return LocalPosition::AxisTo(*transform, kX, x, seconds);
}

TweenOf<float> LocalMoveYTo(Ref<Transform> transform, float y, float seconds) {
    return LocalPosition::AxisTo(*transform, kY, y, seconds);
}

TweenOf<float> LocalMoveZTo(Ref<Transform> transform, float z, float seconds) {
    return LocalPosition::AxisTo(*transform, kZ, z, seconds);
}

TweenOf<Vec3> ScaleTo(Ref<Transform> transform, Vec3 scale, float seconds) {
    return Scale::To(*transform, scale, seconds);
}

TweenOf<Vec3> ScaleTo(Ref<Transform> transform, float uniformScale, float seconds) {
    return ScaleTo(transform, Vec3(uniformScale), seconds);
}

TweenOf<Quat> RotateTo(Ref<Transform> transform, Quat rotation, float seconds) {
    return Rotation::To(*transform, rotation, seconds);
}

// The angles become a rotation before the tween is made, so whole turns are lost: 370 degrees
// about one axis ends, and travels, like 10.
TweenOf<Quat> RotateTo(Ref<Transform> transform, Vec3 eulerAngles, float seconds) {
    return RotateTo(transform, Euler(eulerAngles), seconds);
}

TweenOf<Quat> LocalRotateTo(Ref<Transform> transform, Quat rotation, float seconds) {
    return LocalRotation::To(*transform, rotation, seconds);
}

TweenOf<Quat> LocalRotateTo(Ref<Transform> transform, Vec3 eulerAngles, float seconds) {
    return LocalRotateTo(transform, Euler(eulerAngles), seconds);
}

TweenOf<Vec3> JumpTo(Ref<Transform> transform, Vec3 position, float height, float seconds, int jumps) {
    return TweenOf<Vec3>(std::make_shared<JumpTimeline<Position>>(*transform, position, height, seconds, jumps));
}

// The lift is added to the local position, so up is the up of that space and not of the world.
TweenOf<Vec3> LocalJumpTo(Ref<Transform> transform, Vec3 position, float height, float seconds, int jumps) {
    return TweenOf<Vec3>(std::make_shared<JumpTimeline<LocalPosition>>(*transform, position, height, seconds, jumps));
}

// The waypoints are only stored here; the curve is measured when the tween starts.
Tween MoveThrough(Ref<Transform> transform, std::vector<Vec3> waypoints, float seconds) {
    return Tween(std::make_shared<PathTimeline>(*transform, std::move(waypoints), seconds));
}

} // namespace Engine
