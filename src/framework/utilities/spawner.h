#pragma once

#include <map>
#include <vector>

#include "framework/prelude.h"

namespace VeskStudio {

enum class SpawnPlace { Place1, Place2 };

struct SpawnPoint {
    Ref<Transform> transform;
    bool isEmpty = true;
};

/// Knows the spawn points of two places, from its start on, and which of them are taken.
class Spawner final : public Component {
public:
    std::vector<Ref<Transform>> place1SpawnPoints;
    std::vector<Ref<Transform>> place2SpawnPoints;

    /// The points whose objects are active, in order. They live as long as the spawner.
    std::vector<SpawnPoint*> GetPoints(SpawnPlace place);
    /// The nearest empty point, the earlier of equals; null when all are taken.
    static SpawnPoint* GetClosestAvailablePointFor(const Transform& target, std::vector<SpawnPoint*> inPoints);

private:
    void OnStart() override;

    std::map<SpawnPlace, std::vector<SpawnPoint>> _points;
};

} // namespace VeskStudio
