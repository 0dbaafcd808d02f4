#pragma once

#include <map>
#include <memory>

#include "engine/core/signal.h"
#include "engine/json/records.h"
#include "engine/storage/files.h"
#include "engine/storage/save_settings.h"

namespace Engine {

class SaveFile;
class SaveFormat;

/// Values by key, in files under the data folder. A value is anything that `records.h` knows.
///
/// - A save is written before it returns. After a kill at any instant the file holds its old or its new content.
/// - A save that the disk refuses (full, read-only), raw text too, leaves the old content there, keeps the new value
///   here, and is logged once until saves get through again. It is tried again at the next save of the file, every
///   second in the running app, and on `Flush`.
/// - A value that cannot be saved in its file's form throws `StorageError`.
/// - A file opened with other settings than it was written with throws `StorageError`, and is left alone, unless
///   those are the `defaultSettings`: what the app's own settings cannot read is damaged.
/// - A damaged file is logged as an error, kept aside and replaced by its last good copy, or by nothing. So is
///   anything but a regular file under its name or its helpers' names, and a file that this user may not open. What
///   the disk does not let be moved aside stays, and a read goes on without it.
/// - A file is decrypted once; reading a key after that costs one look at the file's stamp.
class SaveStore {
public:
    static constexpr std::string_view kDefaultFile = "SaveFile";

    /// Empty stands for `defaultSettings`.
    using Settings = std::optional<SaveSettings>;

    /// The current app's.
    static SaveStore& Current();

    /// Flushes whenever the app pauses or quits.
    explicit SaveStore(App& app);
    explicit SaveStore(Files& files);
    ~SaveStore();

    SaveSettings defaultSettings;

    template <class T>
    void Save(std::string_view key, const T& value, std::string_view file = kDefaultFile,
              const Settings& settings = {}) {
        SaveJson(key, ToJson(value), file, settings);
    }

    /// The stored value, or `fallback` when the file or the key is missing. Throws `StorageError` when what is
    /// stored is not a `T`.
    template <class T>
    T Load(std::string_view key, T fallback, std::string_view file = kDefaultFile, const Settings& settings = {}) {
        const Json* stored = Find(key, file, settings);
        try {
            return stored ? FromJson<T>(*stored) : std::move(fallback);
        } catch (const JsonError& error) {
            FailAt(key, file, error);
        }
    }

    bool KeyExists(std::string_view key, std::string_view file = kDefaultFile, const Settings& settings = {});
    void DeleteKey(std::string_view key, std::string_view file = kDefaultFile, const Settings& settings = {});

    /// A file's whole text, decrypted. Throws `StorageError` when the file is missing.
    std::string LoadRaw(std::string_view file, const Settings& settings = {});
    /// Replaces a file's whole text, whatever settings it had before. A text that the disk refuses is kept here as
    /// the file's content until it is written.
    void SaveRaw(std::string_view file, std::string text, const Settings& settings = {});

    bool FileExists(std::string_view file) const { return _files.FileExists(file); }
    bool FolderExists(std::string_view folder) const { return _files.FolderExists(folder); }
    /// The sorted names of a folder's files, without the store's own helper files. Throws when there is no such folder.
    std::vector<std::string> ListFiles(std::string_view folder) const;
    /// Throws when `from` is missing or `to` exists. What waits for the disk goes with the file.
    void RenameFile(std::string_view from, std::string_view to);

    /// Waits until every save is on the disk itself, and so safe from a power cut too. A file that cannot be opened to
    /// be flushed (the player closed it or its folder) is a warning, and is flushed at the next call.
    void Flush();

    /// Whether saves wait for the disk to take them, which the player is told.
    bool IsFailing() const;
    /// Tries again to write what the disk refused.
    void Retry();

    /// Raised with `IsFailing()` whenever that changes.
    Signal<bool> onFailingChange;

private:
    const Json* Find(std::string_view key, std::string_view file, const Settings& settings);
    void SaveJson(std::string_view key, Json value, std::string_view file, const Settings& settings);
    [[noreturn]] static void FailAt(std::string_view key, std::string_view file, const JsonError& error);
    SaveFile& FileAt(std::string_view path);
    const SaveFormat& FormatOf(const Settings& settings);

    /// Writes again the files that went from the disk with one that a save found gone, as its folder or its disk may
    /// have taken them too, and tells whether saves fail.
    void AfterSaves();
    void NoteFailing();

    Files& _files;
    std::map<std::string, std::unique_ptr<SaveFile>> _saveFiles;
    std::vector<std::unique_ptr<SaveFormat>> _formats;
    bool _failing = false;
};

} // namespace Engine
