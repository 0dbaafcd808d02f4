#pragma once

#include <memory>

#include "engine/storage/files.h"

namespace Testing {

/// A disk that runs out of room whenever `full` is set: a write then makes its file if it is new, and fails.
class FullDisk final : public Engine::FileSystem {
public:
    std::shared_ptr<bool> full = std::make_shared<bool>(false);

    /// Puts one under the current app's files, and returns its switch.
    static std::shared_ptr<bool> Install() {
        auto disk = std::make_unique<FullDisk>();
        auto full = disk->full;
        Engine::Files& files = Engine::Files::Current();
        std::string root = files.FullPath("");
        root.pop_back();
        files = Engine::Files(std::move(root), std::move(disk));
        return full;
    }

    void Write(const std::string& path, std::string_view bytes) override {
        if (!*full) {
            FileSystem::Write(path, bytes);
        } else {
            if (Stamp(path).kind == Engine::FileStamp::Kind::Missing) {
                FileSystem::Write(path, "");
            }
            throw Engine::StorageError("No space left on device");
        }
    }
};

} // namespace Testing
