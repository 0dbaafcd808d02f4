#pragma once

#include "apps/common/models/model.h"

// Everything here is centred on the middle of the head and faces +z.
namespace Game {

inline constexpr float kHeadRadius = 0.32f;

enum class Face { Bright, Lashes, Asleep };
/// A quiff, a bun and curls are too tall for a cap or a hard hat.
enum class HairStyle { Short, Quiff, Bob, Long, Ponytail, Pigtails, Bun, Curls };
enum class Headwear { None, Cap, HardHat, Bow, Glasses, Sunglasses };

Model Head(Color skin, Face face);
Model Hair(HairStyle style, Color color);
Model HeadwearModel(Headwear headwear, Color color);

/// Sets a model on the head with its -z side outward, `yaw` degrees round from the nose, `pitch` degrees up and
/// `lift` off the skin.
Model OnHead(const Model& model, float yaw, float pitch, float lift = 0);
/// The same with the model's +y outward, for what grows from the scalp.
Model FromScalp(const Model& model, float yaw, float pitch, float lift = 0);

} // namespace Game
