#pragma once

namespace Game {

/// The overlays that all apps share, from the back to the front. The services SDK's own come above them.
inline constexpr int kGameUiOrder = 0;
inline constexpr int kSplashOrder = 500;
inline constexpr int kWipeOrder = 900;

} // namespace Game
