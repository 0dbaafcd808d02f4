#pragma once

#include "framework/intro/logo_handler.h"
#include "framework/ui/loading_bar.h"
#include "game_shell/prelude.h"

namespace Game {

struct SplashView {
    Ref<LoadingBar> loadingBar;
    Ref<LogoHandler> logo;
};

/// Builds the screen that covers everything while the app starts: the studio's logo, whose intro takes a little under
/// a second, above the app's title and a loading bar.
SplashView BuildSplashView(Object& root);

} // namespace Game
