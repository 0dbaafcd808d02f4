#pragma once

#include "apps/common/models/model.h"

namespace Game {

enum class Garment { Trousers, Dress, Apron, Overalls, Robe, Swimsuit };

/// What a character wears. `accent` is the trim, or the apron itself.
struct Outfit {
    Garment garment = Garment::Trousers;
    Color top;
    Color bottom;
    Color accent;

    bool operator==(const Outfit&) const = default;
};

// Each piece has its origin on its joint, and a limb fits either side.
Model Torso(const Outfit& outfit, Color skin);
Model Arm(const Outfit& outfit, Color skin);
Model Leg(const Outfit& outfit, Color skin);
/// Goes on a leg's joint. In a skin colour it is a bare foot.
Model Shoe(Color color);

} // namespace Game
