#pragma once

#include "arcade_idle/storages/storage.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A storage that stacks drop into. It lets only its own currencies fly in.
class InputStorage : public Storage {
public:
    using Storage::AddItem;
    Routine AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) override;
};

} // namespace VeskStudio::ArcadeIdleSystem
