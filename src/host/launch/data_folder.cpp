#include "host/launch/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "host/launch/launch_error.h"

namespace Host {
namespace {

LaunchError Unwritable(const std::string& path, std::error_code error) {
    return LaunchError(fmt::format("cannot write to the data folder {}: {}", path, error.message()));
}

} // namespace

std::string DataFolder::DefaultParent() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return fmt::format("{}/vesk", dataHome);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return fmt::format("{}/.local/share/vesk", home);
    }
    throw LaunchError("neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir");
}

DataFolder::DataFolder(const std::string& parent, std::string_view appName)
    : _path(std::filesystem::absolute(std::filesystem::path(parent) / appName)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) {
        throw Unwritable(_path, error);
    }

    // The lock is on the folder itself: a lock file inside it could be deleted along with the saves.
    if (access(_path.c_str(), W_OK | X_OK) == 0) {
        _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (_descriptor < 0) {
        throw Unwritable(_path, {errno, std::generic_category()});
    }
    // A file system without locks fails differently, and is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw LaunchError(fmt::format("another instance is already using the data folder {}", _path));
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

} // namespace Host
