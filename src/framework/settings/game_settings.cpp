#include "framework/settings/game_settings.h"

#include <algorithm>
#include <cctype>

namespace VeskStudio {
namespace {

constexpr std::size_t kPasswordLength = 32;

bool IsPassword(std::string_view text) {
    return text.size() == kPasswordLength &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

} // namespace

std::string GameSettings::AppendFilePath(std::string_view dataKey) const {
    return fmt::format("{}/{}", gameSaveDataFolder, dataKey);
}

void GameSettings::Validate(const JsonReader& json) const {
    json.Require(!gameSaveDataFolder.empty(), "gameSaveDataFolder", "the name of a folder");
    json.Require(playerTransformClamp.x <= playerTransformClamp.y, "playerTransformClamp",
                 "the lowest, then the highest");
    for (const auto& [key, value] :
         {std::pair{"followerSpeed", followerSpeed}, std::pair{"relativeSwipeSensibility", relativeSwipeSensibility},
          std::pair{"relativeSwipeDeadZone", relativeSwipeDeadZone}, std::pair{"playerFollowDelay", playerFollowDelay},
          std::pair{"thirdPersonForwardSpeed", thirdPersonForwardSpeed},
          std::pair{"thirdPersonMaxDegreeDelta", thirdPersonMaxDegreeDelta},
          std::pair{"characterZoneWaitDuration", characterZoneWaitDuration},
          std::pair{"movementUpgradeEffectiveValue", movementUpgradeEffectiveValue},
          std::pair{"customerNoSeatFeedbackFrequency", customerNoSeatFeedbackFrequency}}) {
        json.Require(value >= 0, key, "0 or more");
    }
    if (!IsPassword(savePassword)) {
        // Not through `Require`, whose message would quote the password.
        throw JsonError(fmt::format("savePassword: expected {} letters and digits", kPasswordLength));
    }
}

} // namespace VeskStudio
