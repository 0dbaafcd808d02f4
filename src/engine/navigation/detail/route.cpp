/*
 * Follows one walker's way as a small state machine on top of a Detour path corridor. Plan
 * searches the mesh, fills the corridor and picks the leg; Advance and Slide then spend distance
 * on it. Off the mesh the walker moves in straight lines, while on it the corridor makes the move
 * and the walker takes over the corridor's position. Such a move ends in LookAhead, which
 * refreshes the few corners that steering and DistanceInSight read.
 */
#include "engine/navigation/detail/route.h"

#include <algorithm>
#include <span>

namespace Engine::Detail {
namespace {

constexpr float kOnMeshTolerance = 0.01f;
constexpr float kReached = 1e-4f;
/// How far from its last place on the mesh a walker may be and still go back there.
constexpr float kWayBackRange = 2.5f;
constexpr float kShortcutRange = 12.0f;

// Height is left out, so a walker whose origin is above or below the mesh surface still counts as
// standing on it.
bool LiesAbove(Vec3 position, Vec3 meshPosition) {
    return glm::length(Flat(position - meshPosition)) <= kOnMeshTolerance;
}

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

Route::Route(NavMesh& mesh, Vec3 position, std::optional<Vec3> cameFrom) : _mesh(mesh), _position(position) {
    MeshPoint entry = mesh.Nearest(position);
    if (!LiesAbove(position, entry.position)) {
        _leg = Leg::Onto;
        // Beyond this range, as after a jump to another place, the old spot says nothing about the
        // way in, and the nearest point stays the entry.
        if (cameFrom && glm::distance(position, *cameFrom) < kWayBackRange) {
            entry = mesh.Nearest(*cameFrom);
        }
    }
    _corridor.init(NavMesh::kLongestPath);
    _corridor.reset(entry.polygon, &entry.position.x);
}

void Route::Plan(Vec3 destination, float offMeshReach) {
    const MeshPoint goal = _mesh.Nearest(destination);
    const MeshPath path = _mesh.FindPath({_corridor.getFirstPoly(), MeshPosition()}, goal);
    // The corridor's target is where the search ended, not the goal, so an incomplete path still
    // leads to a point its polygons contain.
    _corridor.setCorridor(&path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()));

    const bool onMesh = LiesAbove(destination, goal.position);
    const bool withinReach = glm::length(Flat(destination - goal.position)) <= offMeshReach;
    const bool complete = path.complete && (onMesh || withinReach);
    _offMeshGoal = complete && !onMesh ? std::optional(destination) : std::nullopt;
    // A walker on the mesh keeps its leg, and Advance switches to Off once the corners run out.
    // One off the mesh may skip it: 0.4 from its goal and 0.9 from its entry point, it goes
    // straight to the goal.
    if (_leg != Leg::Across) {
        const bool alreadyBeside =
            _offMeshGoal && glm::distance(_position, destination) <= glm::distance(_position, MeshPosition());
        _leg = alreadyBeside ? Leg::Off : Leg::Onto;
    }
    LookAhead();
}

void Route::Advance(float distance, float veer) {
    if (_leg == Leg::Onto) {
        distance = MoveStraight(MeshPosition(), distance);
        if (distance <= 0) {
            return;
        }
        _leg = Leg::Across;
    }
    // One step can pass several corners: with 1.0 to go and a corner at 0.6, it moves there and
    // spends 0.4 on the next stretch. The turn limit ends the loop even if a corner cannot be
    // reached.
    for (int turn = 0; _leg == Leg::Across && distance > kReached && turn <= kCornersInSight; ++turn) {
        const Vec3 ahead = Flat(NextCorner() - _position);
        const float gap = glm::length(ahead);
        if (_cornerCount == 0 && _offMeshGoal) {
            _leg = Leg::Off;
        } else if (gap <= distance) {
            MoveAcross(_position + ahead);
            distance -= gap;
        } else {
            // The second vector is `ahead` turned by a quarter at equal length, so a veer of 0.5
            // turns (0, 0, 2) into (1, 0, 2). Normalizing keeps the step at `distance`.
            MoveAcross(_position + glm::normalize(ahead + Vec3(ahead.z, 0, -ahead.x) * veer) * distance);
            return;
        }
    }
    if (_leg == Leg::Off) {
        MoveStraight(*_offMeshGoal, distance);
    }
}

void Route::Slide(Vec3 offset) {
    if (_leg == Leg::Across) {
        MoveAcross(_position + Flat(offset));
    } else {
        // Here only the length of the offset counts, not its direction. A walker on the Off leg
        // turns back to the mesh too.
        _leg = MoveStraight(MeshPosition(), glm::length(offset)) > 0 ? Leg::Across : Leg::Onto;
    }
}

Vec3 Route::MeshPosition() const {
    return ToVec3(_corridor.getPos());
}

Vec3 Route::NextCorner() const {
    if (_leg == Leg::Onto) {
        return MeshPosition();
    }
    return _leg == Leg::Across && _cornerCount > 0 ? _corners[0] : End();
}

Vec3 Route::End() const {
    return _offMeshGoal.value_or(ToVec3(_corridor.getTarget()));
}

float Route::DistanceInSight() const {
    Vec3 from = _position;
    float distance = 0;
    const auto goTo = [&](Vec3 point) {
        distance += glm::distance(from, point);
        from = point;
    };
    if (_leg != Leg::Off) {
        goTo(MeshPosition());
        std::for_each_n(_corners, _cornerCount, goTo);
        goTo(ToVec3(_corridor.getTarget()));
    }
    goTo(End());
    return distance;
}

std::vector<Vec3> Route::Corners() const {
    std::vector<Vec3> corners;
    if (_leg != Leg::Off) {
        corners = _mesh.Corners(MeshPosition(), ToVec3(_corridor.getTarget()),
                                std::span(_corridor.getPath(), _corridor.getPathCount()));
    }
    if (_leg != Leg::Across) {
        corners.insert(corners.begin(), _position);
    }
    if (_offMeshGoal) {
        corners.push_back(*_offMeshGoal);
    }
    return corners;
}

void Route::LookAhead() {
    const auto findCorners = [&] {
        unsigned char flags[kCornersInSight];
        dtPolyRef polygons[kCornersInSight];
        _cornerCount =
            _corridor.findCorners(&_corners[0].x, flags, polygons, kCornersInSight, _mesh.Query(), _mesh.Filter());
    };
    findCorners();
    if (_cornerCount > 1) {
        // This may cut polygons out of the corridor where the second corner is in plain view, so
        // the corners must be found again afterwards.
        _corridor.optimizePathVisibility(&_corners[1].x, kShortcutRange, _mesh.Query(), _mesh.Filter());
        findCorners();
    }
}

void Route::MoveAcross(Vec3 target) {
    _corridor.movePosition(&target.x, _mesh.Query(), _mesh.Filter());
    // The corridor stops at the mesh's edges, so the place reached can differ from `target` and
    // has to be read back.
    _position = MeshPosition();
    LookAhead();
}

float Route::MoveStraight(Vec3 target, float distance) {
    const float gap = glm::distance(_position, target);
    // With a gap of 2 and a distance of 0.5 it goes a quarter of the way and returns -1.5; a
    // negative result means the target was not reached. A gap of zero takes the first branch and
    // never divides.
    _position = gap <= distance ? target : glm::mix(_position, target, distance / gap);
    return distance - gap;
}

} // namespace Engine::Detail
