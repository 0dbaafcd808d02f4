/*
 * Moves the inventory between memory and its three files: amounts, characters and buildings.
 * `LoadOnce` sets the order: a blank state from the configuration, each file laid over it, then
 * the combination of both. Saving a record writes the whole map of its kind, while the amounts are
 * saved by themselves. Loads and saves run inside `Attempt`, so that one failure does not stop the
 * steps after it.
 */
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/records/attempt.h"
#include "engine/storage/save_store.h"
#include "framework/save/idle_files.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

template <class Record>
void SaveRecords(Records<Record>& records, const std::shared_ptr<Record>& entry, const std::string& entryKey,
                 std::string_view fileKey, const std::string& filePath) {
    if (!entry) {
        return;
    }
    // A record already listed under the key stays, and is the one that gets saved, even if `entry`
    // is another object. This happens outside `Attempt`, so a new record remains listed when the
    // save fails.
    records.try_emplace(entryKey, entry);
    Attempt("Saving the records", [&] {
        Json::Members stored;
        for (const auto& [id, record] : records) {
            stored.emplace_back(id, ToJson(*record));
        }
        // Reached only when every record has been converted; one that throws leaves the file as it
        // was.
        SaveStore::Current().Save(fileKey, Json(std::move(stored)), filePath);
    });
}

/// A record that cannot be read costs only itself: its item starts anew.
template <class Record>
void LoadRecords(Records<Record>& target, std::string_view dataKey, const std::string& filePath) {
    SaveStore& store = SaveStore::Current();
    // Without stored data the target keeps its contents, such as the new player's characters from
    // `CreateState`.
    if (!store.KeyExists(dataKey, filePath)) {
        return;
    }
    Records<Record> loaded;
    for (const auto& [id, stored] : store.Load(dataKey, std::map<std::string, Json>(), filePath)) {
        if (const auto fresh = target.find(id); fresh != target.end()) {
            // Put in first as a fallback: if reading the stored record throws, this one stays
            // under the id, and otherwise it is replaced. An unreadable record with no fresh
            // counterpart is left out.
            loaded.insert(*fresh);
        }
        Attempt(fmt::format("Loading the record \"{}\"", id),
                [&] { loaded.insert_or_assign(id, std::make_shared<Record>(FromJson<Record>(stored))); });
    }
    // Assigned only after the loop, so a load that throws leaves the target untouched.
    target = std::move(loaded);
}

} // namespace

std::string IdleInventory::FileInventoryPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Inventory);
}

std::string IdleInventory::FileBuildingsPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Buildings);
}

std::string IdleInventory::FileCharactersPath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Characters);
}

void IdleInventory::SaveData(const std::shared_ptr<BuildingPersistData>& entry, const std::string& dataKey) {
    // `Loaded` reads the files before anything is written, so an early save cannot replace records
    // that were never loaded.
    SaveRecords(Loaded().idleData.buildings, entry, dataKey, IdleFiles::kBuildings, FileBuildingsPath());
}

void IdleInventory::SaveData(const std::shared_ptr<CharacterPersistData>& entry, const std::string& dataKey) {
    SaveRecords(Loaded().idleData.characters, entry, dataKey, IdleFiles::kCharacters, FileCharactersPath());
}

void IdleInventory::SaveData(const IdleData& entry, std::string_view dataKey) {
    Attempt("Saving the inventory", [&] { SaveStore::Current().Save(dataKey, entry, FileInventoryPath()); });
}

void IdleInventory::ConvertFile(IdleData& target, std::string_view dataKey, const std::string& filePath) {
    // The target doubles as the default, so its own amounts come back when nothing is stored. Only
    // `currencies` is taken over, because it is the only field that is saved; the records and
    // references must stay.
    target.currencies = SaveStore::Current().Load(dataKey, target, filePath).currencies;
}

void IdleInventory::ConvertFile(Records<CharacterPersistData>& target, std::string_view dataKey,
                                const std::string& filePath) {
    LoadRecords(target, dataKey, filePath);
}

void IdleInventory::ConvertFile(Records<BuildingPersistData>& target, std::string_view dataKey,
                                const std::string& filePath) {
    LoadRecords(target, dataKey, filePath);
}

void IdleInventory::LoadOnce() {
    // Set before loading, so that a call to `Loaded` from within the load returns at once instead
    // of starting another. A load that fails is not tried again.
    if (std::exchange(_isCreatedState, true)) {
        return;
    }
    if (!idleReferences) {
        idleReferences = GetComponent<IdleReferences>();
    }
    // Has to come first, as it replaces the whole of `idleData` and would discard anything already
    // loaded.
    Attempt("Reading the idle configuration", [this] { idleData = IdleData::CreateState(idleReferences); });
    // Each file on its own: were one failure to skip the others, their next save would wipe what they hold.
    Attempt("Loading the inventory", [this] { ConvertFile(idleData, IdleFiles::kInventory, FileInventoryPath()); });
    Attempt("Loading the characters",
            [this] { ConvertFile(idleData.characters, IdleFiles::kCharacters, FileCharactersPath()); });
    Attempt("Loading the buildings",
            [this] { ConvertFile(idleData.buildings, IdleFiles::kBuildings, FileBuildingsPath()); });
    // Has to come last: it needs the loaded amounts and records, and until it runs the saved
    // amounts do not count as totals.
    Attempt("Combining saves and configuration", [this] { idleData.CombineDataAndConfigs(); });
}

} // namespace VeskStudio::ArcadeIdleSystem
