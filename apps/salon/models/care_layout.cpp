/*
 * Hands out one fixed set of points, a yaw and two obstacle boxes per care type. The rows are
 * filled by position, so their values follow the field order of CareLayout, and a value with no
 * row throws.
 */
#include "apps/salon/models/care_layout.h"

#include <stdexcept>

namespace Game::Orchidia {

CareLayout LayoutOf(CareType care) {
    // Each machine is a seat with something tall behind it.
    const auto around = [](float left, float right, float front) {
        // The boxes meet at z = 0.5, which leaves no gap between them; the one behind is the same
        // for each care.
        return std::vector{Footprint(left, right, front, 0.5f), Footprint(-0.95f, 0.95f, 0.5f, 1)};
    };
    switch (care) {
        case CareType::HairCut:
            return {{0, 0, -0.9f}, {0, 0.52f, 0}, {1.02f, 0, 0.05f}, 246, around(-0.5f, 0.5f, -0.5f)};
        case CareType::Perm:
        case CareType::HairDye: return {{0, 0, -0.9f}, {0, 0.52f, 0}, {1.02f, 0, 0.05f}, 246, around(-1, 0.5f, -0.5f)};
        case CareType::HairWash:
            return {{0, 0, -1.15f}, {0, 0.5f, -0.2f}, {1.08f, 0, 0.1f}, 256, around(-0.7f, 0.7f, -0.75f)};
        case CareType::Manicure:
            return {{0, 0, -0.95f}, {0, 0.52f, 0.3f}, {1.02f, 0, -0.1f}, 250, around(-1, 0.6f, -0.58f)};
        case CareType::Pedicure:
            return {{0, 0, -1.2f}, {0, 0.68f, 0.14f}, {1, 0, -0.15f}, 248, around(-0.8f, 0.52f, -0.8f)};
        case CareType::Spa:
            return {{0, 0, -1.25f}, {0, 0.24f, 0.05f}, {1.17f, 0, 0.1f}, 250, around(-0.8f, 0.8f, -0.85f)};
        // The tightest clearance of the table: the work point at x = 1.35 is 0.35 from the box
        // that ends at x = 1.
        case CareType::Solarium:
            return {{0, 0, -1}, {0.22f, 0.62f, -0.08f}, {1.35f, 0, -0.1f}, 255, around(-1, 1, -0.6f)};
    }
    throw std::out_of_range("No layout for this care type");
}

} // namespace Game::Orchidia
