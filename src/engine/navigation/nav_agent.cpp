/*
 * Moves an object along a Route and keeps the two in agreement through `_routedPosition`.
 * CurrentRoute hands out the route, or builds a new one when something else has moved the object.
 * Walk passes it to Steer, which sets pace and veer and advances it; FollowRoute then writes the
 * result to the transform and adds up the movement that Walk turns into a velocity.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <limits>

#include "engine/navigation/detail/crowd.h"
#include "engine/navigation/detail/route.h"
#include "engine/navigation/navigation.h"

namespace Engine {
namespace {

/// It walks on to this share of its stopping distance, so that a test for "closer than that" cannot fail by rounding.
constexpr float kStoppingShare = 0.9f;
constexpr float kArrived = 1e-4f;
constexpr float kVeerSharpness = 8;

} // namespace

NavAgent::NavAgent() = default;

NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 destination) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _walking = true;
    if (destination != _destination) {
        Detail::Route* route = CurrentRoute();
        if (route != nullptr) {
            route->Plan(destination, offMeshReach);
        }
        // Kept even when there is no route yet, because CurrentRoute plans to it as soon as it can
        // build one.
        _destination = destination;
    }
}

void NavAgent::Stop() {
    _destination.reset();
    _walking = false;
    _pace = 0;
    _veer = 0;
    _velocity = kZero;
}

void NavAgent::Move(Vec3 offset) {
    if (Detail::Route* route = CurrentRoute()) {
        route->Slide(offset);
        FollowRoute();
    }
}

float NavAgent::RemainingDistance() const {
    const Detail::Route* route = _destination ? CurrentRoute() : nullptr;
    if (route == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    return NavPath{route->Corners()}.Length();
}

void NavAgent::OnCreate() {
    Detail::Crowd::Current().Add(*this);
}

void NavAgent::OnDisable() {
    Stop();
    // `_lastOnMesh` is kept on purpose: the route built after enabling uses it to go back the way
    // the agent came.
    _route.reset();
}

void NavAgent::OnDestroy() {
    Detail::Crowd::Current().Remove(*this);
}

Detail::Route* NavAgent::CurrentRoute() const {
    const Vec3 position = GetTransform().Position();
    // The comparison is exact, so the slightest move from outside discards the route, its leg and
    // its corridor.
    if (_route && position == _routedPosition) {
        return _route.get();
    }
    Detail::NavMesh* mesh = Detail::Crowd::Current().Mesh();
    if (mesh == nullptr || !IsActiveAndEnabled()) {
        return nullptr;
    }
    _route = std::make_unique<Detail::Route>(*mesh, position, _lastOnMesh);
    _routedPosition = position;
    if (_destination) {
        _route->Plan(*_destination, offMeshReach);
    }
    return _route.get();
}

void NavAgent::Walk(float seconds, std::span<const Detail::Pedestrian> crowd) {
    if (Detail::Route* route = _walking ? CurrentRoute() : nullptr) {
        Steer(*route, seconds, crowd);
    } else {
        _pace = 0;
    }
    // Taking the sum also clears it for the next frame. Steps made through Move count as well,
    // even when the agent is not walking.
    _velocity = std::exchange(_movedThisFrame, kZero) / seconds;
}

void NavAgent::Steer(Detail::Route& route, float seconds, std::span<const Detail::Pedestrian> crowd) {
    const Vec3 from = route.Position();
    // A destination a little above or beside the way's end uses up some of the stopping distance.
    const float slack = std::max(0.f, stoppingDistance * kStoppingShare - Distance(route.End(), *_destination));
    // With a stopping distance of 1 and a way that ends 0.5 from the destination, slack is 0.9 -
    // 0.5 = 0.4, so the agent halts 0.4 before the way's end.
    const float left = route.DistanceInSight() - slack;
    if (left <= kArrived) {
        _walking = false;
        _pace = 0;
        return;
    }
    _pace = Clamp(_pace + acceleration * seconds, 0.f, speed);
    const Vec3 wanted = Normalized(Flat(route.NextCorner() - from)) * _pace;
    _veer = Lerp(_veer, Detail::Veer({Flat(_routedPosition), wanted, radius}, left, crowd),
                 Damping(kVeerSharpness, seconds));
    // There is no braking: the last step is simply cut to what is left.
    route.Advance(std::min(_pace * seconds, left), _veer);
    FollowRoute();
    // Checked again after the step, so that arrival shows in this frame and not in the next.
    _walking = route.DistanceInSight() - slack > kArrived;

    const Vec3 heading = Normalized(Flat(route.Position() - from));
    if (angularSpeed > 0 && heading != kZero) {
        Transform& transform = GetTransform();
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * seconds));
    }
}

void NavAgent::FollowRoute() {
    GetTransform().SetPosition(_route->Position());
    // Read back instead of reusing the route's value, so that the exact test in CurrentRoute holds
    // even if the transform rounds what it is given.
    const Vec3 position = GetTransform().Position();
    _movedThisFrame += position - std::exchange(_routedPosition, position);
    _lastOnMesh = _route->MeshPosition();
}

} // namespace Engine
