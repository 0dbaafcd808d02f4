#pragma once

#include <string>

#include "framework/prelude.h"

namespace VeskStudio {

class ObjectPool;

/// Marks the root of a template as pooled, and remembers the pool that an instance belongs to.
class PoolObject final : public Component {
public:
    Ref<ObjectPool> Pool() const { return _pool; }
    const std::string& PoolId() const { return _poolId; }

    void SetPoolWith(Ref<ObjectPool> pool, std::string poolId) {
        _pool = pool;
        _poolId = std::move(poolId);
    }

    void Activate() const { GetObject().SetActive(true); }
    void DeActivate() const { GetObject().SetActive(false); }

private:
    Ref<ObjectPool> _pool;
    std::string _poolId;
};

} // namespace VeskStudio
