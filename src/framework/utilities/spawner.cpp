/*
 * Builds one list of points per place at start and hands out pointers into those lists. A caller
 * marks a point as taken by clearing isEmpty through such a pointer, and the search for the
 * nearest then passes over it.
 */
#include "framework/utilities/spawner.h"

#include "framework/extensions/list_extensions.h"

namespace VeskStudio {

void Spawner::OnStart() {
    const auto addPlace = [this](SpawnPlace place, const std::vector<Ref<Transform>>& transforms) {
        // Creates the entry even when there are no transforms, so that at() in GetPoints finds
        // either place. Before the start it throws.
        std::vector<SpawnPoint>& points = _points[place];
        for (const Ref<Transform>& transform : transforms) {
            points.push_back({transform});
        }
    };
    addPlace(SpawnPlace::Place1, place1SpawnPoints);
    addPlace(SpawnPlace::Place2, place2SpawnPoints);
}

std::vector<SpawnPoint*> Spawner::GetPoints(SpawnPlace place) {
    std::vector<SpawnPoint*> active;
    for (SpawnPoint& point : _points.at(place)) {
        if (point.transform && point.transform->GetObject().IsActive()) {
            active.push_back(&point);
        }
    }
    return active;
}

SpawnPoint* Spawner::GetClosestAvailablePointFor(const Transform& target, std::vector<SpawnPoint*> inPoints) {
    // The list is the function's own copy, so the caller's stays whole.
    std::erase_if(inPoints, [](const SpawnPoint* point) { return !point->isEmpty; });
    if (inPoints.empty()) {
        return nullptr;
    }
    return ListExtensions::MinElement(inPoints, [&](const SpawnPoint* point) {
        // Squared distances sort in the same order as distances and need no square root.
        return SquaredLength(point->transform->Position() - target.Position());
    });
}

} // namespace VeskStudio
