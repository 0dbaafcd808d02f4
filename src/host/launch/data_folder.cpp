#include "host/launch/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "host/launch/launch_error.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

LaunchError Unusable(const std::string& path, std::string_view reason) {
    return LaunchError(fmt::format("cannot use the data folder {}: {}", path, reason));
}

/// A disk that takes no writes now may well take them later, and is no reason not to play.
bool IsRefusal(int error) {
    return error == EROFS || error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT;
}

/// What lies at a path, links followed or not.
std::optional<struct stat> StatusOf(const std::string& path, bool followLinks) {
    struct stat status{};
    if ((followLinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) {
        return std::nullopt;
    }
    return status;
}

bool IsFolder(const std::string& path) {
    const auto status = StatusOf(path, true);
    return status && S_ISDIR(status->st_mode);
}

/// Renames what lies at `path` to a free `.Name.damaged-N` beside it.
void MoveAside(const std::string& path, std::string_view found) {
    std::string aside;
    for (int number = 1; aside.empty() || StatusOf(aside, false); ++number) {
        aside = Engine::HelperPath(path, fmt::format("damaged-{}", number));
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        throw Unusable(path, fmt::format("it is {}, and cannot be moved aside: {}", found, std::strerror(errno)));
    }
    Engine::Log::Warning("The data folder {} was {}. It is kept as {}, and the folder is made anew.", path, found,
                         aside);
}

/// Makes the folder that a link leads to, where that folder is missing, as after the player deleted it to start
/// afresh. Only the last name is made, so that a link onto a missing disk is refused rather than filled.
void MakeLinkTarget(const std::string& path) {
    std::error_code error;
    const fs::path target = fs::path(path).parent_path() / fs::read_symlink(path, error);
    if (!error && mkdir(target.c_str(), 0777) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw Unusable(path, fmt::format("it is a link to the missing folder {}, which cannot be made: {}",
                                         target.string(), error.message()));
    }
    Engine::Log::Warning("The data folder {} is a link to the missing folder {}, which is made anew.", path,
                         target.string());
}

/// Why a folder cannot be made: the first name on the way to it that is there, but is no folder, if there is one.
std::string WhyNotMade(const fs::path& path, const std::error_code& error) {
    fs::path way;
    for (const fs::path& name : path) {
        way /= name;
        if (StatusOf(way, false) && !IsFolder(way)) {
            return fmt::format("{} is no folder ({})", way.string(), error.message());
        }
    }
    return error.message();
}

/// Nothing could be loaded from a folder that the player may not read, and a game begun afresh there would overwrite
/// its saves once the player is let in.
[[noreturn]] void RefuseUnreadable(const std::string& path, int error) {
    throw Unusable(path, fmt::format("the player (user {}) may not read it ({})", geteuid(), std::strerror(error)));
}

/// Puts aside whatever is in the folder's place and makes it. Gives why it takes no writes, if it takes none.
std::optional<std::error_code> Make(const std::string& path) {
    const auto here = StatusOf(path, false);
    if (!here && errno == EACCES) {
        RefuseUnreadable(path, errno);
    }
    if (here && !IsFolder(path)) {
        const bool link = S_ISLNK(here->st_mode);
        // Why a link leads nowhere, if it does.
        const int dangling = link && !StatusOf(path, true) ? errno : 0;
        if (dangling == EACCES) {
            RefuseUnreadable(path, dangling);
        } else if (dangling == ENOENT) {
            MakeLinkTarget(path);
        } else {
            MoveAside(path, link                     ? "a link to no folder"
                            : S_ISREG(here->st_mode) ? "a file"
                                                     : "a pipe, a device or a socket");
        }
    }
    std::error_code error;
    fs::create_directories(path, error);
    if (error && IsRefusal(error.value())) {
        return error;
    }
    if (error) {
        throw Unusable(path, WhyNotMade(path, error));
    }
    if (IsFolder(path) && access(path.c_str(), R_OK | X_OK) != 0) {
        RefuseUnreadable(path, errno);
    }
    if (access(path.c_str(), W_OK | X_OK) != 0) {
        return std::error_code(errno, std::generic_category());
    }
    return std::nullopt;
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
    : _path(fs::absolute(fs::path(parent) / appName)) {
    if (const auto refusal = Make(_path)) {
        Engine::Log::Warning("The data folder {} takes no writes ({}). The game plays on, and saves once it can.",
                             _path, refusal->message());
    }

    // The lock is on the folder itself: a lock file inside it could be deleted along with the saves.
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A file system without locks fails differently, and is no reason not to play.
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw LaunchError(fmt::format("another instance is already using the data folder {}", _path));
    }
}

DataFolder::~DataFolder() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace Host
