/*
 * Moves followers along their splines once per Splines phase. The driver calls Advance, which
 * spends the frame's time point by point through AdvanceToNextPoint, and Arrive places the object
 * and raises the events. Listeners may change nearly anything, so state is read again after each
 * arrival.
 */
#include "engine/spline/spline_follower.h"

#include "engine/core/app.h"

namespace Engine {
namespace {

/// Ends the frame of a follower that loops on a spline of no length.
constexpr int kMostArrivalsPerFrame = 256;

} // namespace

/// The app's service that moves the enabled followers.
class SplineFollower::Driver {
public:
    explicit Driver(App& app) {
        app.On(Phase::Splines, [this] { Update(); });
    }

    std::vector<Ref<SplineFollower>> followers;

private:
    void Update() {
        // Listeners can enable or disable followers, which edits the original list, so the loop
        // runs over a copy.
        _moving = followers;
        for (const Ref<SplineFollower>& follower : _moving) {
            if (follower && follower->IsActiveAndEnabled()) {
                Guarded(*follower, [&] { follower->Advance(Time::Delta(follower->timeBase)); });
            }
        }
    }

    std::vector<Ref<SplineFollower>> _moving;
};

void SplineFollower::SetPosition(float position) {
    _position = spline ? Clamp(position, 0.f, spline->Length()) : position;
    _returning = false;
    _arrivedAt.reset();
    PlaceObject();
}

void SplineFollower::OnEnable() {
    App::Current().Get<Driver>().followers.emplace_back(this);
}

void SplineFollower::OnDisable() {
    std::erase(App::Current().Get<Driver>().followers, this);
}

void SplineFollower::Advance(float seconds) {
    const auto canMove = [&] {
        return IsActiveAndEnabled() && _playing && speed != 0 && spline && spline->controlPoints.size() > 1;
    };
    // Turning round at an end also uses up a pass. Time left when the limit is reached is dropped.
    for (int arrivals = 0; arrivals < kMostArrivalsPerFrame && seconds > 0 && canMove(); ++arrivals) {
        seconds = AdvanceToNextPoint(seconds);
    }
    if (IsActiveAndEnabled()) {
        PlaceObject();
    }
}

float SplineFollower::AdvanceToNextPoint(float seconds) {
    const SplinePath& path = spline->Path();
    // Relies on canMove having seen at least two points; with none, the subtraction would wrap.
    const size_t last = path.Points().size() - 1;
    const size_t end = IsForward() ? last : 0;
    // An empty optional compares less than any number, so this only catches an index beyond a
    // shortened spline.
    if (_arrivedAt > last) {
        _arrivedAt.reset();
    }
    // Taken from the point again, so that the follower stays on it when the spline changes shape.
    _position = _arrivedAt ? path.DistanceOf(*_arrivedAt) : std::min(_position, path.Length());

    if (_arrivedAt == end) {
        switch (clamping) {
            case SplineClamping::Clamp: return 0;
            // With four points, running forwards, 3 becomes 0; backwards, 0 becomes 3. The next
            // pass reads the position from there.
            case SplineClamping::Loop: _arrivedAt = last - end; break;
            case SplineClamping::PingPong: _returning = !_returning; break;
        }
        // Jumping or turning costs no time.
        return seconds;
    }

    // Points that share a place are told apart by counting from the one arrived at, or from the start.
    const auto after = [&](size_t point) { return IsForward() ? point + 1 : point - 1; };
    // Positive means ahead: from 7 running backwards, a point at 5 has a gap of 2.
    const auto gapTo = [&](size_t point) { return (path.DistanceOf(point) - _position) * (IsForward() ? 1.f : -1.f); };
    size_t next = after(_arrivedAt.value_or(last - end));
    // With points at 0, 5 and 10 and the follower at 7, the one at 5 is skipped. Exactly at the
    // start nothing is skipped, so points that coincide with it still get their events.
    if (!_arrivedAt && gapTo(last - end) != 0) {
        while (next != end && gapTo(next) <= 0) {
            next = after(next);
        }
    }

    // Worked out before Arrive, whose listeners may change the speed. A gap of 2 at speed 4 needs
    // 0.5 of 0.75 seconds and leaves 0.25.
    const float needed = gapTo(next) / std::abs(speed);
    const float reached = _position + std::abs(speed) * (IsForward() ? seconds : -seconds);
    if (IsForward() ? reached < path.DistanceOf(next) : reached > path.DistanceOf(next)) {
        _position = reached;
        _arrivedAt.reset();
        return 0;
    }
    _position = path.DistanceOf(next);
    Arrive(next, next == end);
    return seconds - needed;
}

void SplineFollower::Arrive(size_t point, bool isEnd) {
    // Set before the events, so that a listener's SetPosition can clear it and have the last word.
    _arrivedAt = point;
    PlaceObject();
    const SplineMoveEvent event{this, spline, spline->controlPoints[point]};
    onControlPointReached.Raise(event);
    if (isEnd && event.follower) {
        onEndReached.Raise(event);
    }
}

void SplineFollower::PlaceObject() {
    if (!spline || spline->controlPoints.empty()) {
        return;
    }
    const SplinePath& path = spline->Path();
    const Vec3 direction = orient ? path.DirectionAt(_position) : kZero;
    GetTransform().SetPosition(path.PositionAt(_position));
    // Without a direction, or with orient off, the object keeps its rotation.
    if (direction != kZero) {
        GetTransform().SetRotation(LookRotation(IsForward() ? direction : -direction));
    }
}

} // namespace Engine
