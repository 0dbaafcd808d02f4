#pragma once

#include "apps/common/models/model.h"

// Walls, and what hangs on them. A wall runs along x, centred on the origin; what hangs is centred and faces -z.
namespace Game::Orchidia {

/// The colours of a room's walls.
struct Wallpaper {
    Color paper;
    Color stripe;
    Color panel;
};

inline constexpr float kWallThickness = 0.3f;
inline constexpr float kTallWallHeight = 3.7f;

/// For the back of the building alone, where it can hide nobody. Its face is at z = 0.
Model TallWall(const Wallpaper& colors, float length);
/// Knee-high, with a rounded cap.
Model LowWall(Color color, float length);
/// Ends a wall, with a globe lamp on top.
Model GatePost(Color color);
/// A low wall with a hedge of flowers in it; 0.55 deep.
Model Planter(Color color, Color petals, float length);

/// 1.3 x 1.7, with curtains.
Model ArchedWindow(Color curtains);
/// 1.1 across, ringed with bulbs.
Model VanityMirror(Color frame);
/// 0.8 x 1, with a motif of about 0.5 on it.
Model Painting(Color canvas, const Model& motif);
/// 1.3 wide, with a row of bottles in the two colours.
Model WallShelf(Color first, Color second);
/// A board for lettering, which goes 0.1 in front of it.
Model SignBoard(Color color, Vec2 size);
/// A string of pennants that sags between its ends.
Model Bunting(Color first, Color second, float length);

} // namespace Game::Orchidia
