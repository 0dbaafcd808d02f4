#pragma once

#include "salon/prelude.h"

namespace Game::Orchidia {

class Storage;

/// While a character with a stack is in its trigger, items move between that stack and the storage.
class StorageZone final : public Component {
public:
    Ref<Storage> storage;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace Game::Orchidia
