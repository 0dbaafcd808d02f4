#pragma once

#include <gmock/gmock.h>

#include "framework/save/save_file_handler.h"
#include "framework/settings/game_settings.h"
#include "tests/support/app_test.h"

namespace VeskStudio {

using namespace Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// An app with game settings, whose save folder is looked after at each start as in a game.
class FrameworkTest : public AppTest {
protected:
    static constexpr const char* kPassword = "0123456789abcdefghijABCDEFGHIJ01";

    FrameworkTest() {
        assets.Write("GameSettings.json", ToJsonText(GameSettings{.savePassword = kPassword}));
        definition.beforeFirstScene.emplace_back([](App&) { SaveFileHandler::CheckMigration(); });
    }
};

/// What `action` throws; empty when it does not.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

} // namespace VeskStudio
