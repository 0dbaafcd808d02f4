#pragma once

#include "game_shell/prelude.h"

namespace Game {

/// The spot across the track that the player's swipes have chosen, and that the runner glides to.
class RelativeFollower final : public Component {
public:
    bool ignoreTranslate = false;

    /// For the swipe input. Sensibility, dead zone and clamp are the game settings'.
    void TranslatePosition(Vec2 magnitude) const;
};

} // namespace Game
