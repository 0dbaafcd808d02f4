#pragma once

#include "engine/core/color.h"
#include "framework/prelude.h"

/// Arrows in the world, for showing a velocity or a normal while debugging.
namespace VeskStudio::DrawArrow {

struct Style {
    Color color = kWhite;
    float headLength = 0.25f;
    /// Between the shaft and each barb, in degrees.
    float headAngle = 20;
};

/// An arrow from `position` to `position + direction` that stays until its object is destroyed.
/// A direction of no length gives an empty object.
Object& ForGizmo(Vec3 position, Vec3 direction, const Style& style = {});

/// The same for this frame only: call it from an update.
void ForDebug(Vec3 position, Vec3 direction, const Style& style = {});

} // namespace VeskStudio::DrawArrow
