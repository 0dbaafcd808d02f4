#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/value_tween.h"

namespace Engine {

/// Positions and rotations are in world space unless the name says `Local`. Each tween's target is `transform`.
TweenOf<Vec3> MoveTo(Ref<Transform> transform, Vec3 position, float seconds);
TweenOf<Vec3> LocalMoveTo(Ref<Transform> transform, Vec3 position, float seconds);

/// These change one axis and leave the other two to whoever else moves them.
TweenOf<float> MoveXTo(Ref<Transform> transform, float x, float seconds);
TweenOf<float> MoveYTo(Ref<Transform> transform, float y, float seconds);
TweenOf<float> MoveZTo(Ref<Transform> transform, float z, float seconds);
TweenOf<float> LocalMoveXTo(Ref<Transform> transform, float x, float seconds);
TweenOf<float> LocalMoveYTo(Ref<Transform> transform, float y, float seconds);
TweenOf<float> LocalMoveZTo(Ref<Transform> transform, float z, float seconds);

TweenOf<Vec3> ScaleTo(Ref<Transform> transform, Vec3 scale, float seconds);
TweenOf<Vec3> ScaleTo(Ref<Transform> transform, float uniformScale, float seconds);

/// Turns the shortest way, to a rotation or to Euler angles.
TweenOf<Quat> RotateTo(Ref<Transform> transform, Quat rotation, float seconds);
TweenOf<Quat> RotateTo(Ref<Transform> transform, Vec3 eulerAngles, float seconds);
TweenOf<Quat> LocalRotateTo(Ref<Transform> transform, Quat rotation, float seconds);
TweenOf<Quat> LocalRotateTo(Ref<Transform> transform, Vec3 eulerAngles, float seconds);

/// Moves in `jumps` arcs, each rising `height` above the straight line.
TweenOf<Vec3> JumpTo(Ref<Transform> transform, Vec3 position, float height, float seconds, int jumps = 1);
TweenOf<Vec3> LocalJumpTo(Ref<Transform> transform, Vec3 position, float height, float seconds, int jumps = 1);

/// Moves from where it is along a Catmull-Rom curve through `waypoints`, at an even pace before easing.
Tween MoveThrough(Ref<Transform> transform, std::vector<Vec3> waypoints, float seconds);

} // namespace Engine
