#include "framework/settings/game_settings.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace VeskStudio {
namespace {

constexpr std::size_t kPasswordLength = 32;
/// The file systems of phones and desktops take no longer name for one folder, and the setting is held to it whole.
constexpr std::size_t kLongestFolder = 255;

/// Saves are kept inside the data folder, where the store keeps them; it refuses every save to a path that leads out.
bool IsFolderInside(std::string_view path) {
    if (path.empty() || path.size() > kLongestFolder || path.starts_with('/') ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    return std::ranges::none_of(std::views::split(path, '/'),
                                [](auto name) { return std::string_view(name.begin(), name.end()) == ".."; });
}

bool IsPassword(std::string_view text) {
    return text.size() == kPasswordLength &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

} // namespace

std::string GameSettings::AppendFilePath(std::string_view dataKey) const {
    return fmt::format("{}/{}", gameSaveDataFolder, dataKey);
}

void GameSettings::Validate(const JsonReader& json) const {
    json.Require(IsFolderInside(gameSaveDataFolder), "gameSaveDataFolder",
                 fmt::format("the name of a folder inside the data folder, of at most {} characters", kLongestFolder));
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
