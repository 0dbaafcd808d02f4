#include "services_sdk/storage/file_utils.h"

#include <map>

#include "engine/core/app.h"
#include "engine/storage/files.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK::FileUtils {
namespace {

std::string PathOf(FileType type) {
    return fmt::format("{}/{}", kMainFolder, kFileNames.at(static_cast<std::size_t>(type)));
}

/// The texts of the app's SDK files that the disk has refused. A full disk is reported once, and not at every write.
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

    /// A refusal keeps the text for the next try.
    bool Write(FileType type, std::string text) {
        Files& files = Files::Current();
        try {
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

    std::map<FileType, std::string> texts;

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
    }
    if (HasDataFolder()) {
        Attempt([](Files& files) { files.Delete(kMainFolder); });
    } else {
        TandrilLogger::LogWarning("No files were found to be deleted.");
    }
}

std::optional<std::string> ReadText(FileType type) {
    if (const Unsaved* unsaved = Unsaved::Find()) {
        if (const auto text = unsaved->texts.find(type); text != unsaved->texts.end()) {
            return text->second;
        }
    }
    return Attempt([type](Files& files) { return std::optional(files.ReadText(PathOf(type))); });
}

bool WriteText(FileType type, std::string_view text) {
    return App::Current().Get<Unsaved>().Write(type, std::string(text));
}

} // namespace TandrilSDK::FileUtils
