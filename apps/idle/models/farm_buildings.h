#pragma once

#include "apps/common/models/model.h"

// All stand on the origin with their front to -z.
namespace Game::Farm {

/// Footprints, in x and z.
inline constexpr Vec2 kBedSize{3.6f, 2};
inline constexpr Vec2 kPressSize{4.8f, 1.4f};
inline constexpr Vec2 kKettleSize{4.4f, 1.6f};
inline constexpr Vec2 kHouseSize{3, 2.2f};
inline constexpr Vec2 kFountainSize{2.4f, 2.4f};
inline constexpr Vec2 kStallSize{3, 1};

inline constexpr float kBeltHeight = 0.62f;
inline constexpr float kCounterHeight = 0.72f;
inline constexpr float kPalletHeight = 0.12f;
inline constexpr float kDoorWidth = 0.9f;
/// Levels 0 to 3 each have a look.
inline constexpr int kBedLooks = 4;

/// Staked-out ground, where a building will be.
Model Plot(Vec2 size);

Model BedFrame();
/// What grows in the frame at a level.
Model BedPlants(int level);

/// Without its belt and its stamp.
Model PressFrame();
Model PressStamp();

Model Kettle();
/// Turns about the kettle's axis.
Model KettleSpoon();

/// Without its door.
Model House(Color walls, Color roof);
/// Hinged on the origin, it reaches along +x.
Model Door(Color color);

Model Fountain();
Model Stall();
Model Pallet();
Model CompostBin();
Model Chest();

} // namespace Game::Farm
