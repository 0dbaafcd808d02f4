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
    if (!IsPassword(savePassword)) {
        // Not through `Require`, whose message would quote the password.
        throw JsonError(fmt::format("savePassword: expected {} letters and digits", kPasswordLength));
    }
}

} // namespace VeskStudio
