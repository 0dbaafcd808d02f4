/*
 * Moves, turns or swings a model according to its type. Moving and rotating run as tweens that
 * keep themselves going, while oscillation is computed anew on each update. The update also
 * compares model and type with those last applied, and on a difference it stops the old tweens and
 * starts the new.
 */
#include "game_shell/obstacles/obstacle.h"

#include <algorithm>
#include <numbers>

#include "engine/tween/transform_tweens.h"

namespace Game {
namespace {

// Compared with a squared length, so points less than 0.00001 apart count as the same.
constexpr float kSamePointSquared = 1e-10f;
constexpr float kHalfTurn = 180;

} // namespace

void Obstacle::OnUpdate() {
    if (type == Type::Oscillation) {
        Oscillate();
    }
    if (model != _currentModel || type != _currentType) {
        // Must come before `ApplyType`, which overwrites the old model whose tweens are to be
        // stopped.
        StopTweens();
        ApplyType();
    }
}

void Obstacle::ApplyType() {
    if (type == Type::Moving || type == Type::Both) {
        Move();
    }
    if (type == Type::Rotating || type == Type::Both) {
        Rotate();
    }
    _currentModel = model;
    _currentType = type;
}

void Obstacle::StopTweens() const {
    KillTweens(_currentModel);
    KillTweens(model);
}

void Obstacle::Move() {
    LocalMoveTo(model, _currentTargetPosition, speed).With(easeType).Then(this, &Obstacle::HeadForNextWaypoint);
}

void Obstacle::HeadForNextWaypoint() {
    const std::vector<Vec3>& waypoints = moving.waypoints;
    if (waypoints.empty()) {
        return;
    }
    const auto reached = std::ranges::find_if(
        waypoints, [this](Vec3 point) { return SquaredLength(point - _currentTargetPosition) < kSamePointSquared; });
    // With waypoints A, B and C, B follows A, and A follows C. A target that is not in the list
    // also leads to A.
    _currentTargetPosition = waypoints.end() - reached > 1 ? *std::next(reached) : waypoints.front();
    Move();
}

void Obstacle::Rotate() const {
    Vec3 angles = kZero;
    angles[static_cast<int>(rotating.angles)] = kHalfTurn;
    RotateTo(model, angles, speed).With(easeType).Forever();
}

void Obstacle::Oscillate() const {
    const auto swing = static_cast<float>(std::sin(Time::Now() * speed * 2 * std::numbers::pi));
    Vec3 angles = model->EulerAngles();
    // The sine runs from -1 to 1 and is mapped to 0 to 1. Between angles of -30 and 30, a swing of
    // 0 gives 0 and a swing of 1 gives 30.
    angles.z = Lerp(oscillation.firstAngle, oscillation.lastAngle, (swing + 1) / 2);
    model->SetEulerAngles(angles);
}

} // namespace Game
