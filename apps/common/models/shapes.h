#pragma once

#include <functional>
#include <vector>

#include "apps/common/models/model.h"
#include "apps/common/models/outlines.h"

// The shapes that models are made of, in metres. Boxes, balls, tori and outlines are centred on the origin; whatever
// has a `height` stands on it. Triangle counts are given for the defaults.
namespace Game {

/// 12 triangles.
Model Box(Color color, Vec3 size);
/// A box with softened edges; 44 triangles.
Model RoundedBox(Color color, Vec3 size, float radius = 0.04f);
/// A plumper rounded box, for upholstery and anything large in view; 108 triangles.
Model Cushion(Color color, Vec3 size, float radius);

/// Spins a profile of (radius, y) points around the y axis. The outside is to the right of the profile's direction:
/// go upward for a vase, and on over the rim and down for its inside. Corners sharper than 60 degrees stay crisp.
Model Lathe(Color color, const std::vector<Vec2>& profile, int sides = 10);
/// 48 triangles.
Model Ball(Color color, float radius, int sides = 8);
/// The upper half of a ball, open below.
Model Dome(Color color, float radius, int sides = 10);
/// Closed at both ends; 32 triangles.
Model Cylinder(Color color, float radius, float height, int sides = 8);
Model Cone(Color color, float bottomRadius, float topRadius, float height, int sides = 8);
/// A cylinder with a softened top edge, open below.
Model Puck(Color color, float radius, float height, int sides = 12);
Model Capsule(Color color, float radius, float height, int sides = 8);
/// Lies flat around the y axis.
Model Torus(Color color, float radius, float thickness, int sides = 12, int tubeSides = 5);
/// Stands in the xy plane like a rainbow, `degrees` wide and open at its ends.
Model Arc(Color color, float radius, float thickness, float degrees = 180, int steps = 8);
/// Follows a path of two or more points, open at its ends.
Model Tube(Color color, const std::vector<Vec3>& path, float radius, int sides = 5);

/// One face only, towards the viewer (-z): for decals, and for rugs once `Laid`.
Model Decal(Color color, const Outline& outline);
/// The flat ring between an outline and one inside it, facing the viewer (-z) like a decal. Both must be seen whole
/// from their centre. For layers that lie on one another: what is drawn and then hidden costs as much as what shows.
Model Annulus(Color color, const Outline& outer, const Outline& inner);
/// A flat circle that faces up.
Model Disc(Color color, float radius, int sides = 12);
/// The outline given a thickness along z.
Model Extrude(Color color, const Outline& outline, float depth);
/// A plate with rounded corners that stands on the origin: table tops, platforms.
Model Slab(Color color, Vec3 size, float cornerRadius);
/// The outline swelling to `depth` at its centre, from which all of it must be visible: stars, hearts, leaves.
Model Puff(Color color, const Outline& outline, float depth);

/// Any smooth skin: `point(u, v)` with both in [0, 1]. Seen from outside, u runs to the left and v upward.
Model Surface(Color color, int columns, int rows, const std::function<Vec3(float u, float v)>& point);

} // namespace Game
