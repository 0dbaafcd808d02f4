/*
 * Puts a limited supply of items into a storage and remembers how much is left. The start sizes
 * the storage, loads the count and starts a routine that makes that many items; each later take
 * lowers the count and saves it at once.
 */
#include "arcade_idle/storages/resource_launcher.h"

#include "arcade_idle/records/attempt.h"
#include "engine/storage/save_store.h"
#include "framework/save/idle_files.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kSecondsPerItem = 0.01f;

std::string FilePath() {
    return IdleFiles::GetFilePathBy(IdleFiles::Type::Others);
}

} // namespace

void ResourceLauncher::OnStart() {
    // Comes before the load, which can lower `itemCount`: the storage gets the capacity of the
    // whole supply, not of the rest.
    storage->SetFields(itemTemplate.Prototype()->currency, itemCount);
    LoadData();
}

void ResourceLauncher::OnDisable() {
    if (storage) {
        storage->onTakeItem.Disconnect(this);
    }
}

void ResourceLauncher::LoadData() {
    // The current count serves as default and as upper limit: with 10 set, a saved 7 gives 7 and a
    // saved 12 gives 10.
    Attempt("Loading a resource launcher",
            [this] { itemCount = Clamp(SaveStore::Current().Load(dataKey, itemCount, FilePath()), 0, itemCount); });
    Engine::StartRoutine(this, storage->GenerateItems(itemTemplate, storage->GetTransform(), itemCount,
                                                      ProduceMethod::InPlace, kSecondsPerItem));
}

void ResourceLauncher::SaveData() {
    Attempt("Saving a resource launcher", [this] { SaveStore::Current().Save(dataKey, itemCount, FilePath()); });
}

void ResourceLauncher::OnTakeItem(Ref<ResourceItem> item) {
    if (itemCount > 0) {
        --itemCount;
        SaveData();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
