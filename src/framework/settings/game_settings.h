#pragma once

#include <string>
#include <string_view>

#include "framework/settings/base_settings.h"

namespace VeskStudio {

/// Where a game saves, and the tuning that its parts share.
struct GameSettings : BaseSettings<GameSettings> {
    std::string gameSaveDataFolder = "Vesk";
    /// 32 letters and digits. A build reads only the saves that were written with the same value.
    std::string savePassword;

    /// The runner's lowest (x) and highest (y) sideways position.
    Vec2 playerTransformClamp{0, 0};
    float followerSpeed = 0;
    float relativeFollowDelay = 0;
    float relativeSwipeSensibility = 0;
    float relativeSwipeDeadZone = 0;
    float playerFollowDelay = 0;

    float thirdPersonForwardSpeed = 5;
    /// How fast characters turn, in degrees per second.
    float thirdPersonMaxDegreeDelta = 720;
    /// Seconds that an idle character stays in a zone before it acts.
    float characterZoneWaitDuration = 1;
    /// How much each speed upgrade quickens the run animation.
    float movementUpgradeEffectiveValue = 0;
    /// Seconds between two "no seat" bubbles of a customer.
    float customerNoSeatFeedbackFrequency = 0;

    /// The path of a file in the save folder: "Vesk/PersistData".
    std::string AppendFilePath(std::string_view dataKey) const;

    static void Describe(auto& type) {
        type.Field("gameSaveDataFolder", &GameSettings::gameSaveDataFolder);
        type.Field("savePassword", &GameSettings::savePassword);
        type.Field("playerTransformClamp", &GameSettings::playerTransformClamp);
        type.Field("followerSpeed", &GameSettings::followerSpeed);
        type.Field("relativeFollowDelay", &GameSettings::relativeFollowDelay);
        type.Field("relativeSwipeSensibility", &GameSettings::relativeSwipeSensibility);
        type.Field("relativeSwipeDeadZone", &GameSettings::relativeSwipeDeadZone);
        type.Field("playerFollowDelay", &GameSettings::playerFollowDelay);
        type.Field("thirdPersonForwardSpeed", &GameSettings::thirdPersonForwardSpeed);
        type.Field("thirdPersonMaxDegreeDelta", &GameSettings::thirdPersonMaxDegreeDelta);
        type.Field("characterZoneWaitDuration", &GameSettings::characterZoneWaitDuration);
        type.Field("movementUpgradeEffectiveValue", &GameSettings::movementUpgradeEffectiveValue);
        type.Field("customerNoSeatFeedbackFrequency", &GameSettings::customerNoSeatFeedbackFrequency);
    }
    void Validate(const JsonReader& json) const;
};

} // namespace VeskStudio
