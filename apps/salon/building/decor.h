#pragma once

#include "apps/common/models/model.h"

// What makes the rooms lived in. Everything stands on the origin with its front to -z.
namespace Game::Orchidia {

/// A row of small bottles and jars, 0.3 apart.
Model Products(Color first, Color second, int count);
/// Stepped shelves of products; 1.5 x 0.7.
Model DisplayStand(Color color);
/// A round table with magazines and a cup; 0.9 across.
Model CoffeeTable(Color color);
/// A fish tank on its cupboard; 1.7 x 0.6.
Model Aquarium();
/// Asleep on a cushion; 0.9 across.
Model Cat();
/// A bunch of three on a weight; 2 tall.
Model Balloons();
Model Pouffe(Color color);
/// Rolled towels on a low bench; 0.9 x 0.45.
Model TowelBench(Color color);
/// Canes in a pot; 1.9 tall.
Model Bamboo();
/// A stone garden lamp; 0.8 tall.
Model Lantern();
/// Ringed with stones, with lilies and fish; 3.2 x 2.
Model Pond();

/// A striped builders' barrier along x.
Model Barrier(float length);
/// Furniture under a dust sheet; 1.8 x 1.3.
Model DustSheet();
Model Ladder();
/// Two tins and a spill of their colour.
Model PaintTins(Color paint);
Model TrafficCone();
/// A ribboned box that waits where a machine will stand; 1.2 x 0.8.
Model Parcel(Color paper);
/// The middle of the round label that leans on its front, and how far it leans back.
inline constexpr Vec3 kParcelLabel{0, 0.42f, -0.56f};
inline constexpr float kParcelLabelLean = 30;

} // namespace Game::Orchidia
