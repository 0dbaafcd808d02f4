#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/pooling/object_pool.h"
#include "framework/singleton/singleton.h"

namespace VeskStudio {

/// A pool that is set up ahead of need.
struct PoolGroup {
    /// Whether `initialSize` objects are made at the start.
    bool isPreLoad = false;
    int initialSize = 10;
    int maxCapacity = 100;
    Template<> objectTemplate = {};
};

/// How `ObjectPools::CreateObject` hands an object out.
struct CreateOptions {
    /// Whether the object keeps its world scale under its new parent.
    bool worldPositionStays = true;
    /// Whether a template without a `PoolObject` is instantiated plainly. Otherwise it is an error.
    bool forceInstantiate = false;
};

/// The registry of pools: it builds the configured ones at its start, and any other when it is first needed.
/// A pool belongs to one `Template` and its copies, so make a template once and pass it around.
class ObjectPools final : public Singleton<ObjectPools> {
public:
    static constexpr int kExecutionOrder = -10;

    std::vector<PoolGroup> poolGroups;

    /// An object at the world's origin, under `parent` or, without one, under its pool.
    template <class T>
    static Ref<T> CreateObject(const Template<T>& obj, Ref<Transform> parent = {}, CreateOptions options = {}) {
        return MainPart<T>(Create(obj, parent, kZero, kNoRotation, options));
    }
    /// An object at that pose, under its pool.
    template <class T>
    static Ref<T> CreateObject(const Template<T>& obj, Vec3 position, Quat rotation, CreateOptions options = {}) {
        return MainPart<T>(Create(obj, {}, position, rotation, options));
    }

    /// Returns the object to its pool after `delay` seconds of real time, or with `forceDestroy` destroys it at once.
    /// One that no living pool handed out is destroyed after the delay.
    static void DestroyObject(Ref<PoolObject> poolObject, float delay = 0, bool forceDestroy = false);
    /// Returns a pooled object to its pool. Any other is destroyed with `forceDestroy`, and an error without.
    static void DestroyObject(Object& obj, float delay = 0, bool forceDestroy = false);

    /// Creates objects at the target, or at the origin without one. Unless `isActive`, they go straight to the pool.
    void Spawn(int amount, const Template<>& obj, Ref<Transform> target, bool isActive) const;
    void DeSpawn(Ref<PoolObject> poolObject, float delay) const { DestroyObject(poolObject, delay); }
    void DeSpawn(Object& obj, float delay) const { DestroyObject(obj, delay); }

    Ref<ObjectPool> FindAddPoolIfNotExists(const Template<>& obj);

    /// The object's `PoolObject`. When it has none this is empty, or with `throwException` an error.
    static Ref<PoolObject> TryGetPoolObjectComponent(const Object& obj, bool throwException);

private:
    void OnStart() override { Build(); }

    void Build();
    Ref<ObjectPool> AddPool(const PoolGroup& group);

    static Object& Create(const Template<>& obj, Ref<Transform> parent, Vec3 position, Quat rotation,
                          CreateOptions options);

    template <class T>
    static Ref<T> MainPart(Object& made) {
        if constexpr (std::is_same_v<T, Object>) {
            return made;
        } else {
            return made.GetComponentInChildren<T>(Inactive::Include);
        }
    }

    std::map<std::string, Ref<ObjectPool>> _poolCollection;
};

} // namespace VeskStudio
