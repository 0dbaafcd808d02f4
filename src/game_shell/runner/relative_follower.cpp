/*
 * Moves the follower sideways by a swipe, leaving its other two axes alone. Swipes within the dead
 * zone do nothing.
 */
#include "game_shell/runner/relative_follower.h"

#include "framework/settings/game_settings.h"

namespace Game {

void RelativeFollower::TranslatePosition(Vec2 magnitude) const {
    const GameSettings& settings = GameSettings::Current();
    if (ignoreTranslate || std::abs(magnitude.x) <= settings.relativeSwipeDeadZone) {
        return;
    }
    Vec3 position = GetTransform().LocalPosition();
    // The clamp's x and y are the least and greatest local x. With a sensibility of 0.01 and a
    // clamp of (-2, 2), a swipe of 50 takes 1.8 to 2, not 2.3.
    position.x = Clamp(position.x + magnitude.x * settings.relativeSwipeSensibility, settings.playerTransformClamp.x,
                       settings.playerTransformClamp.y);
    GetTransform().SetLocalPosition(position);
}

} // namespace Game
