/*
 * Makes file permissions bite in tests, also when they run as root, by handing folders to an
 * unprivileged user and letting the process become that user. `MakeReadOnlyForNobody` needs root
 * for the handover, so it has to run before `BecomeNobody`.
 */
#include "tests/support/unprivileged.h"

#include <cstdlib>
#include <filesystem>

#include <grp.h>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

/// Calls `change` on the folder and on everything in it.
template <class Change>
void ForAllIn(const std::string& folder, Change change) {
    change(fs::path(folder));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        change(entry.path());
    }
}

void SetFolderWrites(const std::string& folder, bool allowed) {
    ForAllIn(folder, [allowed](const fs::path& path) {
        // The status of the link itself is read, so a link to a folder elsewhere leaves that
        // folder's permissions alone.
        if (fs::is_directory(fs::symlink_status(path))) {
            fs::permissions(path, allowed ? fs::perms::owner_all : fs::perms::owner_write,
                            allowed ? fs::perm_options::add : fs::perm_options::remove);
        }
    });
}

} // namespace

void BecomeNobody() {
    // The groups go first, because changing them takes the root rights that the last call gives
    // up. Real, effective and saved ids all change, so root cannot be regained; a failure aborts
    // rather than running on as root.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                           setresuid(kNobody, kNobody, kNobody) != 0)) {
        std::abort();
    }
}

void MakeReadOnlyForNobody(const std::string& folder) {
    if (geteuid() == 0) {
        ForAllIn(folder, [](const fs::path& path) {
            if (lchown(path.c_str(), kNobody, kNobody) != 0) {
                throw fs::filesystem_error("cannot give to nobody", path,
                                           std::error_code(errno, std::generic_category()));
            }
        });
        // Nobody must be able to reach the folder.
        for (fs::path way = fs::path(folder).parent_path(); way != way.root_path(); way = way.parent_path()) {
            fs::permissions(way, fs::perms::others_exec, fs::perm_options::add);
        }
    }
    SetFolderWrites(folder, false);
}

void MakeWritable(const std::string& folder) {
    SetFolderWrites(folder, true);
}

} // namespace Testing
