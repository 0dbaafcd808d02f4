/*
 * Hands out objects by template and takes them back, with the pools registered by id. The way out
 * runs from the template's prototype to the id written on it and on to the registered pool, which
 * is added when the lookup fails. On the way back the object's own link to its pool decides;
 * without a living pool it is deactivated and destroyed.
 */
#include "framework/pooling/object_pools.h"

namespace VeskStudio {
namespace {

Routine DestroyStray(Ref<PoolObject> stray, float delay) {
    if (delay > 0) {
        // Counts real time, so a game paused with a time scale of 0 does not hold this up.
        co_await RealSeconds(delay);
    }
    stray->DeActivate();
    stray->GetObject().Destroy();
}

} // namespace

void ObjectPools::Build() {
    _poolCollection.clear();
    for (const PoolGroup& group : poolGroups) {
        AddPool(group);
        if (group.isPreLoad) {
            Spawn(group.initialSize, group.objectTemplate, {}, false);
        }
    }
}

Ref<ObjectPool> ObjectPools::AddPool(const PoolGroup& group) {
    const auto pools = GetObject().GetComponentsInChildren<ObjectPool>();
    // A pool already among the children is reused with its own size limit; maxCapacity is applied
    // just to a new one.
    const auto found =
        std::ranges::find_if(pools, [&](const auto& each) { return each->objectTemplate == group.objectTemplate; });
    Ref<ObjectPool> pool = found != pools.end() ? *found : nullptr;
    if (!pool) {
        pool = GetObject().Add<ObjectPool>("Pool");
        pool->maxPoolSize = group.maxCapacity;
        pool->objectTemplate = group.objectTemplate;
    }
    pool->GetObject().SetName(fmt::format("Pool[{}]", pool->PoolId()));
    _poolCollection.emplace(pool->PoolId(), pool);
    return pool;
}

Ref<ObjectPool> ObjectPools::FindAddPoolIfNotExists(const Template<>& obj) {
    const auto found = _poolCollection.find(TryGetPoolObjectComponent(*obj.Prototype(), true)->PoolId());
    // The registry may still list a pool that has since been destroyed, so the reference is tested
    // as well as the key.
    return found != _poolCollection.end() && found->second ? found->second : AddPool({.objectTemplate = obj});
}

Object& ObjectPools::Create(const Template<>& obj, Ref<Transform> parent, Vec3 position, Quat rotation,
                            CreateOptions options) {
    Ref<Object> made;
    // Without a PoolObject this throws, or with forceInstantiate gives null and leads to a plain
    // copy. A template that has one uses its pool either way.
    if (TryGetPoolObjectComponent(*obj.Prototype(), !options.forceInstantiate)) {
        const auto pool = Instance()->FindAddPoolIfNotExists(obj);
        made = pool->Create()->GetObject();
        if (!parent) {
            parent = pool->GetTransform();
        }
    } else {
        made = obj.Instantiate();
    }
    made->GetTransform().SetParent(parent, options.worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    // Comes after the parenting, which could otherwise shift the object away from the requested
    // pose.
    made->GetTransform().SetPositionAndRotation(position, rotation);
    return *made;
}

void ObjectPools::DestroyObject(Ref<PoolObject> poolObject, float delay, bool forceDestroy) {
    if (forceDestroy) {
        poolObject->GetObject().Destroy();
    } else if (const auto pool = poolObject->Pool()) {
        pool->Destroy(poolObject, delay);
    } else {
        Engine::StartRoutine(poolObject, DestroyStray(poolObject, delay));
    }
}

void ObjectPools::DestroyObject(Object& obj, float delay, bool forceDestroy) {
    if (const auto poolObject = TryGetPoolObjectComponent(obj, !forceDestroy)) {
        DestroyObject(poolObject, delay);
    } else {
        obj.Destroy();
    }
}

void ObjectPools::Spawn(int amount, const Template<>& obj, Ref<Transform> target, bool isActive) const {
    const Vec3 position = target ? target->Position() : kZero;
    const Quat rotation = target ? target->Rotation() : kNoRotation;
    // A negative amount counts as 0; converted directly, it would ask for a huge vector.
    std::vector<Ref<Object>> spawned(std::max(amount, 0));
    for (Ref<Object>& each : spawned) {
        each = CreateObject(obj, position, rotation);
    }
    // Objects go back only after all have been taken. Returned one by one, a preload of ten would
    // keep reusing the same object instead of leaving ten waiting.
    if (!isActive) {
        for (const Ref<Object>& each : spawned) {
            DestroyObject(*each);
        }
    }
}

Ref<PoolObject> ObjectPools::TryGetPoolObjectComponent(const Object& obj, bool throwException) {
    const auto poolObject = obj.GetComponent<PoolObject>();
    if (!poolObject && throwException) {
        throw std::invalid_argument(fmt::format("'{}' has no component of {}.", obj.Name(), TypeName<PoolObject>()));
    }
    return poolObject;
}

} // namespace VeskStudio
