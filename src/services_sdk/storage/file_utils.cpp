/*
 * Reads, writes and removes the SDK's files in one folder, each named by its `FileType`. Reads and
 * writes go through `Unsaved`, which holds texts that the disk has refused, so that a caller gets
 * back its latest text even when it is not on the disk yet. Storage errors caught here are logged
 * and become an empty or false result. A file that cannot be read is set aside under another name
 * and reported, and the game goes on without it.
 */
#include "services_sdk/storage/file_utils.h"

#include <fmt/ranges.h>

#include "engine/core/app.h"
#include "engine/storage/refused_writes.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK::FileUtils {
namespace {

std::string PathOf(FileType type) {
    // The enum's value is the index into `kFileNames`, so the two must keep the same order. `at`
    // throws for a value beyond the table.
    return fmt::format("{}/{}", kMainFolder, kFileNames.at(static_cast<std::size_t>(type)));
}

/// What the disk has refused of the app's SDK files.
class Unsaved final : public RefusedWrites {
public:
    using RefusedWrites::RefusedWrites;

    // Gives null when the app holds no such record yet, so callers must test it. Reading and
    // writing use `Get` instead.
    static Unsaved* Find() { return App::Current().Find<Unsaved>(); }

private:
    void OnRefused(const StorageError& error) override {
        TandrilLogger::LogAlways(fmt::format("Could not save its files, and will try again: {}", error.what()),
                                 TandrilLogType::Warning);
    }
    void OnResumed() override { TandrilLogger::LogAlways("Saves its files again.", TandrilLogType::Info); }
    void OnKeptAside(const std::string& path, const std::string& aside) override {
        TandrilLogger::LogAlways(fmt::format("The damaged file '{}' is now kept as '{}'.", path, aside),
                                 TandrilLogType::Warning);
    }
    void OnWritten(const std::string& path) override {
        TandrilLogger::Log("Saved file " + Files::Current().FullPath(path));
    }
    void OnWrittenAgain(const std::vector<std::string>& paths) override {
        TandrilLogger::LogAlways(fmt::format("Its files went from the disk while the game ran, and are written again "
                                             "from what it read or wrote: '{}'.",
                                             fmt::join(paths, "', '")),
                                 TandrilLogType::Warning);
    }
};

/// Runs a file operation; a failure is logged and gives an empty result.
template <class Operation>
auto Attempt(Operation operation) -> decltype(operation(Files::Current())) {
    // Only a `StorageError` is turned into an empty result, which is false for a bool and nothing
    // for void; other exceptions pass through.
    try {
        return operation(Files::Current());
    } catch (const StorageError& error) {
        TandrilLogger::Log(error.what());
        return decltype(operation(Files::Current()))();
    }
}

void Report(FileType type, std::string_view harm, const SetAside& aside) {
    TandrilLogger::LogAlways(fmt::format("The file '{}' {}. {}", PathOf(type), harm, aside.account),
                             TandrilLogType::Warning);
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
    // A text still waiting to be written counts as a file, since `ReadText` would return it even
    // if the disk has nothing under that name.
    if (const Unsaved* unsaved = Unsaved::Find(); unsaved && unsaved->Standing(PathOf(type))) {
        return true;
    }
    try {
        // Whatever lies under the file's name is read, so that what cannot be read (a link, a pipe) is kept aside
        // rather than replaced by the next write.
        Files& files = Files::Current();
        return files.Disk().Stamp(files.FullPath(PathOf(type))).kind != FileStamp::Kind::Missing;
    } catch (const AccessDenied& error) {
        // A folder that the player may not look into may well hold the file, which is then read, and so kept, first.
        TandrilLogger::Log(error.what());
        return true;
    } catch (const StorageError& error) {
        TandrilLogger::Log(error.what());
        return false;
    }
}

void DeleteFiles() {
    if (Unsaved* unsaved = Unsaved::Find()) {
        // The held texts go first; otherwise `IsFileExists` and `ReadText` would still find them
        // after the folder is deleted.
        unsaved->Clear();
    }
    if (HasDataFolder()) {
        Attempt([](Files& files) { files.Delete(kMainFolder); });
    } else {
        TandrilLogger::LogWarning("No files were found to be deleted.");
    }
}

std::optional<std::string> ReadText(FileType type) {
    Unsaved& unsaved = App::Current().Get<Unsaved>();
    // A held text is newer than what the disk has, so it wins and the disk is not read.
    if (const std::string* text = unsaved.Standing(PathOf(type))) {
        return *text;
    }
    try {
        std::string text = Files::Current().ReadText(PathOf(type));
        // The record is told what was read, so that the file can be written again from it should
        // it vanish while the game runs.
        unsaved.Read(PathOf(type), text);
        return text;
    } catch (const StorageError& error) {
        TandrilLogger::Log(error.what());
        // A file already known as damaged and still in its place is not set aside and reported
        // again at each read.
        if (!unsaved.IsDamagedInPlace(PathOf(type))) {
            if (const SetAside aside = unsaved.SetAsideDamaged(PathOf(type), &error);
                aside.outcome != SetAside::Outcome::Missing) {
                Report(type, fmt::format("cannot be read ({}); the game goes on without it", error.what()), aside);
            }
        }
        return std::nullopt;
    }
}

bool WriteText(FileType type, std::string_view text) {
    // The record gets a copy of its own, because `text` is only a view and a refused write has to
    // outlast this call.
    return App::Current().Get<Unsaved>().Write(PathOf(type), std::string(text));
}

std::string MoveAside(FileType type) {
    // Sets the file aside without logging here and returns the account for the caller to use;
    // `ReportDamaged` does the same but logs a warning that includes the harm.
    return App::Current().Get<Unsaved>().SetAsideDamaged(PathOf(type)).account;
}

void ReportDamaged(FileType type, std::string_view harm) {
    Report(type, harm, App::Current().Get<Unsaved>().SetAsideDamaged(PathOf(type)));
}

} // namespace TandrilSDK::FileUtils
