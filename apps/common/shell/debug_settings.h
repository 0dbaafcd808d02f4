#pragma once

#include "framework/settings/base_settings.h"

namespace Game {

/// What a development build turns on. An app's own "DebugSettings.json" takes the place of the shared one.
struct DebugSettings : VeskStudio::BaseSettings<DebugSettings> {
    bool showDebugButtons = false;

    static void Describe(auto& type) { type.Field("showDebugButtons", &DebugSettings::showDebugButtons); }
};

} // namespace Game
