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
                if (const std::string aside = files.KeepAside(PathOf(type)); !aside.empty()) {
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

    /// Keeps a damaged file aside, and remembers one that the disk will not let be moved, so that nothing replaces it.
    SetAside SetAsideDamaged(FileType type, const StorageError* readError = nullptr) {
        SetAside aside = Files::Current().SetAsideDamaged(PathOf(type), readError);
        if (aside.outcome == SetAside::Outcome::InPlace) {
            damagedInPlace.insert(type);
        } else {
            damagedInPlace.erase(type);
        }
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
    if (const Unsaved* unsaved = Unsaved::Find(); unsaved && unsaved->texts.contains(type)) {
        return true;
    }
    try {
        return Files::Current().FileExists(PathOf(type));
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
        unsaved->texts.clear();
        unsaved->damagedInPlace.clear();
    }
    if (HasDataFolder()) {
        Attempt([](Files& files) { files.Delete(kMainFolder); });
    } else {
        TandrilLogger::LogWarning("No files were found to be deleted.");
    }
}

std::optional<std::string> ReadText(FileType type) {
    Unsaved& unsaved = App::Current().Get<Unsaved>();
    if (const auto text = unsaved.texts.find(type); text != unsaved.texts.end()) {
        return text->second;
    }
    try {
        return Files::Current().ReadText(PathOf(type));
    } catch (const StorageError& error) {
        TandrilLogger::Log(error.what());
        if (!unsaved.damagedInPlace.contains(type)) {
            if (const SetAside aside = unsaved.SetAsideDamaged(type, &error);
                aside.outcome != SetAside::Outcome::Missing) {
                Report(type, fmt::format("cannot be read ({}); the game goes on without it", error.what()), aside);
            }
        }
        return std::nullopt;
    }
}

bool WriteText(FileType type, std::string_view text) {
    return App::Current().Get<Unsaved>().Write(type, std::string(text));
}

std::string MoveAside(FileType type) {
    return App::Current().Get<Unsaved>().SetAsideDamaged(type).account;
}

void ReportDamaged(FileType type, std::string_view harm) {
    Report(type, harm, App::Current().Get<Unsaved>().SetAsideDamaged(type));
}

} // namespace TandrilSDK::FileUtils
