/*
 * Hands out copies of one template and takes them back for reuse. Taking an object activates it;
 * returning it deactivates it and moves it under this pool. A delayed return waits on a worker
 * timer, is posted to the main thread and then takes the same path as an immediate one.
 */
#include "framework/pooling/object_pool.h"

#include "engine/core/random.h"
#include "engine/core/worker_timer.h"
#include "engine/crypto/ids.h"
#include "engine/scene/main_thread_dispatcher.h"

namespace VeskStudio {
namespace {

constexpr std::size_t kStackCapacity = 10;

/// Ids end up in the names of objects, so they follow the seed, without drawing on the game's own generator.
struct PoolIds {
    Random random{App::Current().Options().seed};
};

} // namespace

const std::string& ObjectPool::PoolId() {
    if (_id.empty()) {
        _id = NewGuid(App::Current().Get<PoolIds>().random);
        if (objectTemplate) {
            // ObjectPools looks a pool up by the id on the prototype, so this write is what leads
            // from the template to this pool.
            objectTemplate.Prototype()->GetComponent<PoolObject>()->SetPoolWith(this, _id);
        }
    }
    return _id;
}

Pool<Ref<PoolObject>>& ObjectPool::Pool() {
    if (!_pool) {
        // The settings are read just once, so a later change to maxPoolSize has no effect. A
        // negative size counts as 0, where a bare cast would give a huge limit.
        _pool.emplace(Engine::Pool<Ref<PoolObject>>::Settings{
            .create = [this] { return Instantiate(); },
            .onTake = [](const Ref<PoolObject>& taken) { taken->Activate(); },
            .onReturn = [](const Ref<PoolObject>& returned) { returned->DeActivate(); },
            .onDestroy = [](const Ref<PoolObject>& surplus) { surplus->GetObject().Destroy(); },
            .refuseDuplicates = collectionChecks,
            .initialCapacity = poolType == PoolType::Stack ? kStackCapacity : 0,
            .maxSize = static_cast<std::size_t>(std::max(maxPoolSize, 0)),
        });
    }
    return *_pool;
}

Ref<PoolObject> ObjectPool::Instantiate() {
    const auto made = objectTemplate.Instantiate()->GetComponent<PoolObject>();
    made->SetPoolWith(this, PoolId());
    return made;
}

void ObjectPool::Destroy(Ref<PoolObject> poolObject, float delay) {
    if (delay > 0) {
        // Either one may be destroyed during the wait, so both references are tested before the
        // return.
        const auto giveBack = [pool = Ref(this), poolObject] {
            if (pool && poolObject) {
                pool->Destroy(poolObject);
            }
        };
        App::Current().Get<WorkerTimer>().After(
            delay, [queue = MainThreadDispatcher::Queue(), giveBack] { queue.Post(giveBack); });
        return;
    }
    Pool().Return(poolObject);
    poolObject->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
}

} // namespace VeskStudio
