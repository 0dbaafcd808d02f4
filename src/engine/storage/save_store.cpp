/*
 * Routes each call to the one `SaveFile` kept for its path, together with the one `SaveFormat`
 * kept for its settings, both made at first use. Saving a value or deleting a key ends in
 * `AfterSaves`, which writes again what went from the disk and then raises the signal if the
 * failing state changed. An app's store also retries at the end of a frame and flushes on pause
 * and quit.
 */
#include "engine/storage/save_store.h"

#include <algorithm>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/core/app.h"
#include "engine/core/log.h"
#include "engine/storage/save_file.h"

namespace Engine {

SaveStore& SaveStore::Current() {
    return App::Current().Get<SaveStore>();
}

SaveStore::SaveStore(App& app) : SaveStore(app.Get<Files>()) {
    const auto flush = [this] { Guarded({}, [this] { Flush(); }); };
    app.onPause.Connect(app, flush);
    app.onQuit.Connect(app, flush);
    app.On(Phase::EndOfFrame, [this, &app, lastTry = 0.0]() mutable {
        constexpr double kRetrySeconds = 1;
        // `lastTry` moves only when a try is made, so tries are at least a second apart: after one
        // at 5.0 the next comes at 6.0 or later. The clock is compared first, which spares most
        // frames the walk over the files.
        if (const double now = app.Clock().realTime; now - lastTry >= kRetrySeconds && IsFailing()) {
            lastTry = now;
            Guarded({}, [this] { Retry(); });
        }
    });
}

SaveStore::SaveStore(Files& files) : _files(files) {}

// Defined here because destroying the maps' pointers needs the whole `SaveFile` and `SaveFormat`,
// which the header only declares.
SaveStore::~SaveStore() = default;

bool SaveStore::KeyExists(std::string_view key, std::string_view file, const Settings& settings) {
    return Find(key, file, settings) != nullptr;
}

void SaveStore::DeleteKey(std::string_view key, std::string_view file, const Settings& settings) {
    FileAt(file).Erase(key, FormatOf(settings));
    AfterSaves();
}

std::string SaveStore::LoadRaw(std::string_view file, const Settings& settings) {
    return FileAt(file).ReadText(FormatOf(settings));
}

void SaveStore::SaveRaw(std::string_view file, std::string text, const Settings& settings) {
    FileAt(file).WriteText(std::move(text), FormatOf(settings));
    NoteFailing();
}

std::vector<std::string> SaveStore::ListFiles(std::string_view folder) const {
    std::vector<std::string> names = _files.ListFiles(folder);
    std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
    return names;
}

void SaveStore::RenameFile(std::string_view from, std::string_view to) {
    // A target whose changes still wait may not be on the disk yet, so it has to be looked for in
    // memory.
    const auto target = _saveFiles.find(std::string(to));
    if (target != _saveFiles.end() && target->second->IsUnsaved()) {
        throw StorageError(fmt::format("Could not rename '{}': '{}' exists", from, to));
    }
    // Comes before the map is touched, so a move that throws leaves the entry under its old name.
    // `FileAt` also ensures that there is an entry to extract.
    FileAt(from).MoveTo(std::string(to));
    // What waits for the disk goes with the file.
    auto moved = _saveFiles.extract(std::string(from));
    _saveFiles.insert_or_assign(std::string(to), std::move(moved.mapped()));
}

void SaveStore::Flush() {
    // Refused changes are written first, so that the flush below covers them too.
    Retry();
    for (const auto& [path, file] : _saveFiles) {
        file->Flush();
    }
}

bool SaveStore::IsFailing() const {
    return std::ranges::any_of(_saveFiles, [](const auto& entry) { return entry.second->IsUnsaved(); });
}

void SaveStore::Retry() {
    for (const auto& [path, file] : _saveFiles) {
        file->Retry();
    }
    AfterSaves();
}

void SaveStore::AfterSaves() {
    std::vector<std::string> written;
    for (const auto& [path, file] : _saveFiles) {
        if (file->TakeWrittenAgain()) {
            written.push_back(fmt::format("'{}'", path));
        }
    }
    if (!written.empty()) {
        // One file found gone makes the others suspect, so each is checked now rather than at its
        // own next save.
        for (const auto& [path, file] : _saveFiles) {
            if (file->WriteIfGone()) {
                written.push_back(fmt::format("'{}'", path));
            }
        }
        Log::Warning(
            "Save files went from the disk while the game played, and are written again from what it read "
            "or saved: {}.",
            fmt::join(written, ", "));
    }
    NoteFailing();
}

void SaveStore::NoteFailing() {
    if (const bool failing = IsFailing(); failing != _failing) {
        // Stored before the signal is raised, so a handler that saves does not raise the same
        // change again.
        _failing = failing;
        onFailingChange.Raise(failing);
    }
}

const Json* SaveStore::Find(std::string_view key, std::string_view file, const Settings& settings) {
    return FileAt(file).Find(key, FormatOf(settings));
}

void SaveStore::SaveJson(std::string_view key, Json value, std::string_view file, const Settings& settings) {
    try {
        FileAt(file).Set(key, std::move(value), FormatOf(settings));
    } catch (const JsonError& error) {
        FailAt(key, file, error);
    }
    AfterSaves();
}

void SaveStore::FailAt(std::string_view key, std::string_view file, const JsonError& error) {
    throw StorageError(fmt::format("Save file '{}', key '{}': {}", file, key, error.what()));
}

SaveFile& SaveStore::FileAt(std::string_view path) {
    auto& file = _saveFiles[std::string(path)];
    if (!file) {
        // The file keeps a reference to `defaultSettings`, so it follows later changes to them.
        file = std::make_unique<SaveFile>(_files, std::string(path), defaultSettings);
    }
    return *file;
}

const SaveFormat& SaveStore::FormatOf(const Settings& settings) {
    const SaveSettings& wanted = settings ? *settings : defaultSettings;
    for (const auto& format : _formats) {
        if (format->Settings() == wanted) {
            return *format;
        }
    }
    // Held by pointer and never removed, because save files remember the address of a format while
    // the vector grows.
    return *_formats.emplace_back(std::make_unique<SaveFormat>(wanted));
}

} // namespace Engine
