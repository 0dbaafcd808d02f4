#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/app_definition.h"
#include "tools/playtest/bot.h"
#include "tools/playtest/observer.h"

namespace Playtest {

/// What the driver needs to know of an app. The bot and the observer are made once the app has started.
struct PlayableApp {
    std::function<Engine::AppDefinition()> define;
    /// Empty for an app that only the monkey plays.
    std::function<std::unique_ptr<Bot>()> makeBot = nullptr;
    std::function<std::unique_ptr<Observer>()> makeObserver = std::make_unique<Observer>;
};

/// The apps linked into this program, by name.
std::map<std::string, PlayableApp>& PlayableApps();

/// Makes an app known to the driver. One stands in a file in `bots/`:
///
///     const Registration kSalon("salon", {DefineSalon, std::make_unique<SalonBot>, std::make_unique<SalonObserver>});
struct Registration {
    Registration(std::string name, PlayableApp app) { PlayableApps().emplace(std::move(name), std::move(app)); }
};

} // namespace Playtest
