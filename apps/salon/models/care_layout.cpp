#include "apps/salon/models/care_layout.h"

namespace Game::Orchidia {

CareLayout LayoutOf(CareType care) {
    constexpr Bounds kBackRow = Footprint(-0.95f, 0.95f, 0.5f, 1);
    switch (care) {
        case CareType::HairWash:
            return {{0, 0, -1.15f},
                    {0, 0.5f, -0.2f},
                    {0.92f, 0, 0.1f},
                    275,
                    {Footprint(-0.52f, 0.52f, -0.75f, 0.5f), kBackRow}};
        case CareType::Manicure:
            return {{0, 0, -0.95f},
                    {0, 0.52f, 0.3f},
                    {0.95f, 0, -0.2f},
                    265,
                    {Footprint(-0.58f, 0.58f, -0.58f, 0.5f), kBackRow}};
        case CareType::Pedicure:
            return {{0, 0, -1.2f},
                    {0, 0.7f, 0.18f},
                    {0.87f, 0, -0.3f},
                    265,
                    {Footprint(-0.5f, 0.5f, -0.8f, 0.5f), kBackRow}};
        case CareType::Spa:
            return {{0, 0, -1.25f},
                    {0, 0.24f, 0.05f},
                    {1.17f, 0, 0.1f},
                    262,
                    {Footprint(-0.8f, 0.8f, -0.85f, 0.5f), kBackRow}};
        case CareType::Solarium:
            return {{0, 0, -1},
                    {0.22f, 0.62f, -0.08f},
                    {1.35f, 0, -0.1f},
                    265,
                    {Footprint(-0.98f, 0.98f, -0.6f, 0.5f), kBackRow}};
        default:
            return {
                {0, 0, -0.9f}, {0, 0.52f, 0}, {0.85f, 0, 0.1f}, 258, {Footprint(-0.48f, 0.48f, -0.5f, 0.5f), kBackRow}};
    }
}

} // namespace Game::Orchidia
