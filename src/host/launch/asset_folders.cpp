/*
 * Finds the asset folders from the running executable's path, which Linux gives as a link.
 */
#include "host/launch/asset_folders.h"

#include <filesystem>

namespace Host {

std::vector<std::string> AssetFoldersOf(std::string_view appName) {
    const std::filesystem::path assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    // Resolves links, yet accepts a folder that does not exist.
    return {std::filesystem::weakly_canonical(assets / appName), std::filesystem::weakly_canonical(assets / "common")};
}

} // namespace Host
