#include "services_sdk/storage/file_utils.h"

#include "engine/core/app.h"
#include "engine/storage/files.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK::FileUtils {
namespace {

std::string PathOf(FileType type) {
    return fmt::format("{}/{}", kMainFolder, kFileNames.at(static_cast<std::size_t>(type)));
}

/// Whether the last write of the app's SDK files failed, so that a full disk is reported once and not at every write.
struct WriteFailures {
    bool failing = false;
};

/// Runs a file operation; a failure is logged and gives an empty result.
template <class Operation>
auto Attempt(Operation operation) -> decltype(operation(Files::Current())) {
    try {
        return operation(Files::Current());
    } catch (const StorageError& error) {
        TandrilLogger::Log(error.what());
        return decltype(operation(Files::Current()))();
    }
}

} // namespace

std::string DataFolder() {
    return Files::Current().FullPath(kMainFolder);
}

bool HasDataFolder() {
    return Attempt([](Files& files) { return files.FolderExists(kMainFolder); });
}

void OnLoad() {
    Attempt([](Files& files) { files.CreateFolder(kMainFolder); });
}

bool IsFileExists(FileType type) {
    return Attempt([type](Files& files) { return files.FileExists(PathOf(type)); });
}

void DeleteFiles() {
    if (HasDataFolder()) {
        Attempt([](Files& files) { files.Delete(kMainFolder); });
    } else {
        TandrilLogger::LogWarning("No files were found to be deleted.");
    }
}

std::optional<std::string> ReadText(FileType type) {
    return Attempt([type](Files& files) { return std::optional(files.ReadText(PathOf(type))); });
}

bool WriteText(FileType type, std::string_view text) {
    bool& failing = App::Current().Get<WriteFailures>().failing;
    Files& files = Files::Current();
    try {
        files.WriteText(PathOf(type), text);
    } catch (const StorageError& error) {
        if (!std::exchange(failing, true)) {
            TandrilLogger::LogAlways(fmt::format("Could not save its files, and will try again: {}", error.what()),
                                     TandrilLogType::Warning);
        }
        return false;
    }
    if (std::exchange(failing, false)) {
        TandrilLogger::LogAlways("Saves its files again.", TandrilLogType::Info);
    }
    TandrilLogger::Log("Saved file " + files.FullPath(PathOf(type)));
    return true;
}

} // namespace TandrilSDK::FileUtils
