#pragma once

#include "framework/prelude.h"

namespace VeskStudio {

/// Lets clean-up code tell the end of the app from the end of a level.
class ApplicationUtils {
public:
    static bool IsQuitting() { return Current()._isQuitting; }

    /// Runs once the first scene has loaded.
    static void RunOnStart() {
        Current()._isQuitting = false;
        App::Current().onQuit.Connect(App::Current(), &ApplicationUtils::Quit);
    }

private:
    static ApplicationUtils& Current() { return App::Current().Get<ApplicationUtils>(); }
    static void Quit() { Current()._isQuitting = true; }

    bool _isQuitting = false;
};

} // namespace VeskStudio
