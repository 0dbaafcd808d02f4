#pragma once

#include <string>

#include "arcade_idle/storages/output_storage.h"
#include "framework/save/save_data.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Fills an output storage with a supply that is never renewed: what has been taken stays gone in later runs.
class ResourceLauncher final : public Component, public ISaveData {
public:
    std::string dataKey;
    /// The whole supply, and from the start on what is left of it.
    int itemCount = 0;
    Template<ResourceItem> itemTemplate;
    Ref<OutputStorage> storage;

    void OnTakeItem(Ref<ResourceItem> item);

    std::string DataKey() const override { return dataKey; }
    void SaveData() override;
    /// Also starts to fill the storage.
    void LoadData() override;

    void OnEnable() override { storage->onTakeItem.Connect(this, &ResourceLauncher::OnTakeItem); }
    void OnStart() override;
    void OnDisable() override;
};

} // namespace VeskStudio::ArcadeIdleSystem
