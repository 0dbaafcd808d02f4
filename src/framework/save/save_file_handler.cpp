#include "framework/save/save_file_handler.h"

#include <charconv>

#include "engine/storage/save_store.h"
#include "framework/save/idle_files.h"
#include "framework/settings/game_settings.h"

namespace VeskStudio::SaveFileHandler {
namespace {

constexpr std::string_view kMigrationFile = "FileMigration";
constexpr int kNoVersion = -1;

/// Runs a step whose failure must not stop the start-up, and says whether it got through.
template <class Step>
bool Attempt(Step step) {
    try {
        step();
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

/// The first run of digits in the name.
int VersionOf(std::string_view fileName) {
    int version = kNoVersion;
    if (const std::size_t digits = fileName.find_first_of("0123456789"); digits != std::string_view::npos) {
        std::from_chars(fileName.data() + digits, fileName.data() + fileName.size(), version);
    }
    return version;
}

/// One run of the housekeeping.
class Migration {
public:
    void Run() {
        _store.defaultSettings = _encrypted;
        LoadState();
        if (_shouldEncryptFiles) {
            EncryptFolder();
        }
        if (!_foundVersion) {
            SaveState(IdleFiles::kVersion);
        } else if (*_foundVersion <= 0) {
            Attempt([this] { RenameIdleFiles(*_foundVersion, IdleFiles::kVersion); });
        }
    }

private:
    void LoadState() {
        // The question fails for an encrypted file, which is the sign that the folder is done.
        Attempt([this] { _shouldEncryptFiles = !_store.KeyExists(kFileEncryptionDoneKey, _filePath, _plain); });
        Attempt([this] { _foundVersion = FindVersion(); });
    }

    std::optional<int> FindVersion() const {
        const SaveSettings& settings = _shouldEncryptFiles ? _plain : _encrypted;
        if (_store.KeyExists(kDataKey, _filePath, settings)) {
            return _store.Load(kDataKey, 0, _filePath, settings);
        }
        for (const std::string& name : ListFolder()) {
            if (name.find(IdleFiles::kInventory) != std::string::npos && VersionOf(name) != IdleFiles::kVersion) {
                return VersionOf(name);
            }
        }
        return std::nullopt;
    }

    std::vector<std::string> ListFolder() const {
        const std::string& folder = _settings.gameSaveDataFolder;
        return _store.FolderExists(folder) ? _store.ListFiles(folder) : std::vector<std::string>{};
    }

    // An encrypted migration file tells later runs that the folder is done, so it comes last, and only if it is.
    void EncryptFolder() {
        std::vector<std::string> names;
        _plainFilesRemain = !Attempt([&] { names = ListFolder(); });
        const bool hasMigrationFile = std::erase(names, kMigrationFile) > 0;
        for (const std::string& name : names) {
            _plainFilesRemain |= !EncryptFile(_settings.AppendFilePath(name));
        }
        // An old build kept its keys without a file of their own in the store's default file, beside the folder.
        if (_store.FileExists(SaveStore::kDefaultFile)) {
            _plainFilesRemain |= !EncryptFile(std::string(SaveStore::kDefaultFile));
        }
        if (hasMigrationFile && !_plainFilesRemain) {
            EncryptFile(_filePath);
        }
        SaveState(_foundVersion.value_or(IdleFiles::kVersion));
    }

    /// Leaves a file that is already encrypted as it is, and says whether the file on the disk is encrypted now. The
    /// plain question comes first: what the app's own settings cannot read counts as damaged, and a plain file is no
    /// damage here.
    bool EncryptFile(const std::string& path) {
        std::string text;
        if (!Attempt([&] { text = _store.LoadRaw(path, _plain); })) {
            return Attempt([&] { _store.LoadRaw(path, _encrypted); });
        }
        // A write that the disk refuses waits in the store, which plays on from it; the file stays plain until the
        // store gets it through, and the next start tries again.
        return Attempt([&] { _store.SaveRaw(path, std::move(text), _encrypted); }) && !_store.IsFailing();
    }

    void RenameIdleFiles(int from, int to) {
        for (const auto& [type, name] : Enumerators<IdleFiles::Type>()) {
            const std::string oldPath = IdleFiles::GetFilePathBy(type, from);
            const std::string newPath = IdleFiles::GetFilePathBy(type, to);
            if (_store.FileExists(oldPath) && !_store.FileExists(newPath)) {
                ChangeFile(oldPath, newPath);
            }
        }
        SaveState(to);
    }

    void SaveState(int fileVersion) {
        if (_plainFilesRemain) {
            return;
        }
        Attempt([&] {
            _store.Save(kDataKey, fileVersion, _filePath);
            _store.Save(kFileEncryptionDoneKey, _shouldEncryptFiles, _filePath);
        });
    }

    SaveStore& _store = SaveStore::Current();
    const GameSettings& _settings = GameSettings::Current();
    const std::string _filePath = _settings.AppendFilePath(kMigrationFile);
    const SaveSettings _plain = SaveSettings::Plain();
    const SaveSettings _encrypted = SaveSettings::Encrypted(_settings.savePassword);

    /// The version of the idle files, if one was found that must be examined.
    std::optional<int> _foundVersion;
    bool _shouldEncryptFiles = false;
    bool _plainFilesRemain = false;
};

} // namespace

void CheckMigration() {
    Migration().Run();
}

void ChangeFile(std::string_view oldPath, std::string_view newPath) {
    SaveStore::Current().RenameFile(oldPath, newPath);
}

} // namespace VeskStudio::SaveFileHandler
