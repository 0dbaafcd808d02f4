#pragma once

#include <optional>
#include <string>

#include "engine/pool/pool.h"
#include "engine/scene/template.h"
#include "framework/pooling/pool_object.h"

namespace VeskStudio {

/// The pool of one template. Its waiting objects are its inactive children. Games go through `ObjectPools`.
class ObjectPool final : public Component {
public:
    /// A stack reserves room for ten objects; a linked list grows as they come.
    enum class PoolType { Stack, LinkedList };

    PoolType poolType = PoolType::Stack;
    /// Its root carries a `PoolObject`.
    Template<> objectTemplate;
    /// Whether returning an object that is already waiting throws.
    bool collectionChecks = true;
    /// An object that is returned while this many are waiting is destroyed.
    int maxPoolSize = 10;

    /// A GUID, made on first request and also written on the template's prototype.
    const std::string& PoolId();
    /// Made on first use, from the settings above.
    Engine::Pool<Ref<PoolObject>>& Pool();

    /// An active object, used or new.
    Ref<PoolObject> Create() { return Pool().Take(); }
    /// Takes the object back, now or after `delay` seconds of real time. A delayed return needs a
    /// `MainThreadDispatcher` in a loaded scene.
    void Destroy(Ref<PoolObject> poolObject, float delay = 0);

private:
    Ref<PoolObject> Instantiate();

    std::string _id;
    std::optional<Engine::Pool<Ref<PoolObject>>> _pool;
};

} // namespace VeskStudio
