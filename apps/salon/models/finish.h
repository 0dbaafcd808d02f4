#pragma once

#include <array>

#include "apps/common/models/model.h"
#include "engine/core/describe.h"

namespace Game::Orchidia {

/// How a machine or desk looks: as bought, or after one of the three upgrades, in the order they are offered.
enum class Finish { Plain, Purple, Blue, Yellow };
DESCRIBE_ENUM(Finish, Plain, Purple, Blue, Yellow)

inline constexpr std::array kFinishes{Finish::Plain, Finish::Purple, Finish::Blue, Finish::Yellow};

/// The colours of a finish.
struct Livery {
    /// The plain finish is upholstered in `plainColor`; the others bring their own.
    Livery(Finish finish, Color plainColor);

    bool operator==(const Livery&) const = default;

    Finish finish;
    Color main;
    /// A pale companion of `main`.
    Color soft;
    Color metal;
    Color cabinet;
};

// What makes an upgrade look rich. Each finish has a motif of its own: hearts, gems and shells, crowns and suns.

/// Stands on the origin, 0.45 wide. Nothing for the plain finish.
Model Ornament(const Livery& livery);
/// An ornament on a column, 1.4 tall. Nothing for the plain finish.
Model OrnamentPost(const Livery& livery);
/// A centred panel, 1.2 wide, for the back of a throne or the front of a desk. Nothing for the plain finish.
Model Crest(const Livery& livery);
/// Lies on the floor, 2 across and under 0.02 high.
Model Rug(const Livery& livery);

} // namespace Game::Orchidia
