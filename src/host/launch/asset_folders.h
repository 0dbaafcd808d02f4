#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Host {

/// Where an app's assets are, whatever the working directory: its own, then those that all apps share.
/// They lie in `assets/` beside the executable, where the build links them.
std::vector<std::string> AssetFoldersOf(std::string_view appName);

} // namespace Host
