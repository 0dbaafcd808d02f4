#pragma once

#include <optional>

#include "engine/core/time.h"
#include "engine/spline/spline.h"

namespace Engine {

class SplineFollower;

/// What a follower does at the end of its spline.
enum class SplineClamping { Clamp, Loop, PingPong };

struct SplineMoveEvent {
    Ref<SplineFollower> follower;
    Ref<Spline> spline;
    Ref<Transform> controlPoint;
};

/// Moves its object along a spline at an even speed. While it is enabled it keeps the object on the spline, also when
/// paused.
class SplineFollower final : public Component {
public:
    Ref<Spline> spline;
    /// World units per second; negative runs backwards.
    float speed = 0;
    SplineClamping clamping = SplineClamping::Clamp;
    /// Turns the object to face the way it goes.
    bool orient = true;
    TimeBase timeBase = TimeBase::Game;

    /// Raised for every point that it arrives at, in order, with the object exactly there. The point that it sets out
    /// from does not count. A listener may pause it, disable it, or change its speed, position or spline.
    Signal<const SplineMoveEvent&> onControlPointReached;
    /// Raised after that for the point at the end it was heading for, once for each arrival.
    Signal<const SplineMoveEvent&> onEndReached;

    /// It plays from the start unless it is paused.
    void Play() { _playing = true; }
    void Pause() { _playing = false; }

    /// The distance from the spline's first point.
    float Position() const { return _position; }
    /// Puts it there at once, without events, to set out afresh.
    void SetPosition(float position);

private:
    class Driver;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    /// Goes to the next control point or for as long as there is time, and returns the time that is left.
    float AdvanceToNextPoint(float seconds);
    void Arrive(size_t point, bool isEnd);
    void PlaceObject();
    bool IsForward() const { return (speed >= 0) != _returning; }

    float _position = 0;
    bool _playing = true;
    bool _returning = false;
    /// The point that it stands on, having arrived there.
    std::optional<size_t> _arrivedAt;
};

} // namespace Engine
