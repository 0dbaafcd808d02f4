#pragma once

#include <memory>

#include <fmt/core.h>

#include "engine/storage/files.h"
#include "tests/support/denied_files.h"

namespace Testing {

/// A disk on which some files may not be opened, as those owned by another user or of mode 000 may not, on which the
/// files in `hiddenFolder` (a full path) may not even be looked at, and on which, while `readOnly` is set, nothing is
/// written or renamed.
class RefusingDisk final : public Engine::FileSystem {
public:
    /// Puts one under the current app's files.
    static RefusingDisk& Install() {
        auto disk = std::make_unique<RefusingDisk>();
        RefusingDisk& installed = *disk;
        Engine::Files& files = Engine::Files::Current();
        std::string root = files.FullPath("");
        root.pop_back();
        files = Engine::Files(std::move(root), std::move(disk));
        return installed;
    }

    /// Makes the file at a full path one that may not be opened, under any name that it is given.
    void Deny(const std::string& path) { _denied.Add(path); }
    bool readOnly = false;
    std::string hiddenFolder;

    Engine::FileStamp Stamp(const std::string& path) override {
        RefuseIfHidden(path);
        return FileSystem::Stamp(path);
    }
    std::string Read(const std::string& path) override {
        RefuseIfHidden(path);
        RefuseIfDenied(path);
        return FileSystem::Read(path);
    }
    void Write(const std::string& path, std::string_view bytes) override {
        RefuseIfReadOnly(path);
        RefuseIfHidden(path);
        RefuseIfDenied(path);
        FileSystem::Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        RefuseIfReadOnly(from);
        RefuseIfHidden(from);
        FileSystem::Rename(from, to);
    }

private:
    void RefuseIfDenied(const std::string& path) {
        if (const Engine::FileStamp stamp = FileSystem::Stamp(path);
            stamp.kind == Engine::FileStamp::Kind::File && _denied.Contains(stamp.id)) {
            throw Engine::AccessDenied(fmt::format("Could not open '{}': Permission denied", path));
        }
    }
    void RefuseIfHidden(const std::string& path) const {
        if (!hiddenFolder.empty() && path.starts_with(hiddenFolder + "/")) {
            throw Engine::AccessDenied(fmt::format("Could not look at '{}': Permission denied", path));
        }
    }
    void RefuseIfReadOnly(const std::string& path) const {
        if (readOnly) {
            throw Engine::StorageError(fmt::format("Could not change '{}': Read-only file system", path));
        }
    }

    DeniedFiles _denied;
};

} // namespace Testing
