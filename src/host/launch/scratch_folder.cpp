/*
 * Makes a uniquely named folder among the system's temporary ones, and deletes it with its
 * contents.
 */
#include "host/launch/scratch_folder.h"

#include <cstdlib>
#include <filesystem>

namespace Host {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "vesk-XXXXXX") {
    // Replaces the X's within `_path` itself, which then names the real folder.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + _path);
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Host
