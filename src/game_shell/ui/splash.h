#pragma once

#include "framework/ui/loading_bar.h"
#include "game_shell/prelude.h"
#include "services_sdk/models/enums.h"

namespace Game {

/// Boots the game. It starts the services SDK and shows its progress; once the SDK is ready it has the default scenes
/// and the saved level loaded, and unloads its own scene. While the SDK is not ready the game stays here.
class Splash final : public Component {
public:
    Ref<LoadingBar> loadingBar;
    /// Seconds of game time from the start of the level's load until the splash scene goes.
    float closeDelay = 0.5f;

    void OnLoadingProgress(TandrilSDK::Tag source, float progress, float totalProgress);
    void OnTandrilInitialized();

private:
    void OnStart() override;

    void StartGame();
};

} // namespace Game
