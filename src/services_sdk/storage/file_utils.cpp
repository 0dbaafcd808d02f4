#include "services_sdk/storage/file_utils.h"

#include <map>
#include <set>

#include "engine/core/app.h"
#include "engine/storage/files.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK::FileUtils {
namespace {

std::string PathOf(FileType type) {
    return fmt::format("{}/{}", kMainFolder, kFileNames.at(static_cast<std::size_t>(type)));
}

/// What the disk has refused: the texts of the app's SDK files that it would not take, and the damaged files that it
/// would not let be moved aside. A full disk is reported once, and not at every write.
class Unsaved {
public:
    explicit Unsaved(App& app) {
        const auto retry = [this] { Retry(); };
        app.onPause.Connect(app, retry);
        app.onQuit.Connect(app, retry);
        app.On(Phase::EndOfFrame, [this, &app, lastTry = 0.0]() mutable {
            constexpr double kRetrySeconds = 1;
            if (const double now = app.Clock().realTime; now - lastTry >= kRetrySeconds && !texts.empty()) {
                lastTry = now;
                Retry();
            }
        });
    }

    static Unsaved* Find() { return App::Current().Find<Unsaved>(); }

    /// Writes the file, after moving it aside if it is damaged. A refusal keeps the text for the next try.
    bool Write(FileType type, std::string text) {
        Files& files = Files::Current();
        try {
            if (damagedInPlace.contains(type)) {
                if (const std::string aside = MoveAside(files, type); !aside.empty()) {
                    TandrilLogger::LogAlways(
                        fmt::format("The damaged file '{}' is now kept as '{}'.", PathOf(type), aside),
                        TandrilLogType::Warning);
                }
                damagedInPlace.erase(type);
            }
            files.WriteText(PathOf(type), text);
        } catch (const StorageError& error) {
            texts.insert_or_assign(type, std::move(text));
            if (!std::exchange(_failing, true)) {
                TandrilLogger::LogAlways(fmt::format("Could not save its files, and will try again: {}", error.what()),
                                         TandrilLogType::Warning);
            }
            return false;
        }
        texts.erase(type);
        if (texts.empty() && std::exchange(_failing, false)) {
            TandrilLogger::LogAlways("Saves its files again.", TandrilLogType::Info);
        }
        TandrilLogger::Log("Saved file " + files.FullPath(PathOf(type)));
        return true;
    }

    /// Empty when there is no file to move, as when the player has taken it away.
    static std::string MoveAside(Files& files, FileType type) {
        const std::string path = PathOf(type);
        if (files.Disk().Stamp(files.FullPath(path)).kind != FileStamp::Kind::File) {
            return {};
        }
        std::string aside;
        for (int number = 1;
             aside.empty() || files.Disk().Stamp(files.FullPath(aside)).kind != FileStamp::Kind::Missing; ++number) {
            aside = HelperPath(path, fmt::format("damaged-{}", number));
        }
        files.Disk().Rename(files.FullPath(path), files.FullPath(aside));
        return aside;
    }

    std::map<FileType, std::string> texts;
    std::set<FileType> damagedInPlace;

private:
    /// Each on its own, since one may fail for a reason of its own, such as a link in its place.
    void Retry() {
        for (auto& [type, text] : std::map(texts)) {
            Write(type, std::move(text));
        }
    }

    bool _failing = false;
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
    if (const Unsaved* unsaved = Unsaved::Find(); unsaved && unsaved->texts.contains(type)) {
        return true;
    }
    return Attempt([type](Files& files) { return files.FileExists(PathOf(type)); });
}

void DeleteFiles() {
    if (Unsaved* unsaved = Unsaved::Find()) {
        unsaved->texts.clear();
        unsaved->damagedInPlace.clear();
    }
    if (HasDataFolder()) {
        Attempt([](Files& files) { files.Delete(kMainFolder); });
    } else {
        TandrilLogger::LogWarning("No files were found to be deleted.");
    }
}

std::optional<std::string> ReadText(FileType type, std::string* failure) {
    if (const Unsaved* unsaved = Unsaved::Find()) {
        if (const auto text = unsaved->texts.find(type); text != unsaved->texts.end()) {
            return text->second;
        }
    }
    try {
        return Files::Current().ReadText(PathOf(type));
    } catch (const StorageError& error) {
        TandrilLogger::Log(error.what());
        if (failure) {
            *failure = error.what();
        }
        return std::nullopt;
    }
}

bool WriteText(FileType type, std::string_view text) {
    return App::Current().Get<Unsaved>().Write(type, std::string(text));
}

std::string MoveAside(FileType type) {
    Unsaved& unsaved = App::Current().Get<Unsaved>();
    try {
        const std::string aside = Unsaved::MoveAside(Files::Current(), type);
        unsaved.damagedInPlace.erase(type);
        return aside.empty() ? "It is gone." : fmt::format("It is kept as '{}'.", aside);
    } catch (const StorageError& error) {
        unsaved.damagedInPlace.insert(type);
        return fmt::format("It stays where it is until it can be moved aside, and nothing is written over it: {}",
                           error.what());
    }
}

void ReportDamaged(FileType type, std::string_view harm) {
    TandrilLogger::LogAlways(fmt::format("The file '{}' {}. {}", PathOf(type), harm, MoveAside(type)),
                             TandrilLogType::Warning);
}

} // namespace TandrilSDK::FileUtils
