#pragma once

#include <vector>

#include "apps/common/prelude.h"
#include "engine/core/geometry.h"
#include "salon/care/care_type.h"

namespace Game::Orchidia {

/// Where things are at a care machine, in the machine's space: it stands on the origin with its front to -z.
/// The machine's model and the characters' poses are both fitted to this.
struct CareLayout {
    /// On the floor in front, where a customer stops and turns to -z before hopping in.
    Vec3 entry;
    /// The hips of the customer once seated.
    Vec3 hips;
    /// On the floor at the +x side, where whoever gives the care stands.
    Vec3 workPoint;
    float workYaw;
    /// What nobody may walk through. Both points on the floor are more than a character's radius away from these.
    std::vector<Bounds> obstacles;
};

CareLayout LayoutOf(CareType care);

/// A box on the floor, given by its extent along x and along z.
constexpr Bounds Footprint(float left, float right, float front, float back) {
    return {{left, 0, front}, {right, 1, back}};
}

} // namespace Game::Orchidia
