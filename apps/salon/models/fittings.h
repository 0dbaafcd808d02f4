#pragma once

#include "apps/salon/models/finish.h"

// The pieces that machines, desks and gadgets share. Fronts are to -z.
namespace Game::Orchidia {

/// Signs lean back by this many degrees, towards a camera that looks down on them.
inline constexpr float kSignLean = 22;

/// Seat and armrests around a customer's hips, without back or base. The cushion's top is at 0.43.
Model Seat(const Livery& livery);
/// A seat on a swivel foot, with a back that upgrades turn into a throne's.
Model SalonChair(const Livery& livery);
/// A cupboard with two doors and a coloured top, standing on the origin.
Model Cabinet(const Livery& livery, Vec3 size);
/// A round basin that stands on the origin, filled nearly to its rim.
Model Basin(Color side, Color rim, float radius, float height);
/// A round plaque, 1 across, with its centre at `height`. The flat `sign` on it stands on its origin, 0.9 tall.
Model SignPost(const Livery& livery, const Model& sign, float height);
/// A ring of suds, about 1 across.
Model Foam();

/// A squeeze bottle, 0.5 tall.
Model Bottle(Color color);
/// 1 tall with its cap.
Model NailPolish(Color color, Color cap);
/// One half of a pair of scissors, 1 long, with its pivot on the origin and its blade along +y.
Model ScissorHalf(Color handle);
/// Lies along x, 0.3 long.
Model Curler(Color color);
/// A centred sun with a face, 0.8 across.
Model Sun();

} // namespace Game::Orchidia
