#pragma once

#include <vector>

#include "apps/salon/builders/area_builder.h"
#include "salon/characters/character_item.h"
#include "salon/workers/worker_area.h"
#include "salon/workers/worker_manager.h"
#include "salon/workers/worker_spawner.h"

namespace Game::Orchidia {

struct WorkerTuning {
    /// Shared by all workers. A capacity of 1 spares them the way to the trash with leftover oil.
    CharacterItem item;
    /// Seconds for each bottle that is picked up or put down.
    float resourceCollectRate = 0.2f;
    int initialWorkerCount = 0;
    /// Seconds until the free first worker comes, and for which the camera follows it.
    float spawnDelay = 150;
    float previewDuration = 3;

    static void Describe(auto& type) {
        type.Field("item", &WorkerTuning::item);
        type.Field("resourceCollectRate", &WorkerTuning::resourceCollectRate);
        type.Field("initialWorkerCount", &WorkerTuning::initialWorkerCount);
        type.Field("spawnDelay", &WorkerTuning::spawnDelay);
        type.Field("previewDuration", &WorkerTuning::previewDuration);
    }
    void Validate(const JsonReader& json) const {
        json.Require(item.characterType == CharacterType::Worker, "item", "the character type Worker");
        json.Require(resourceCollectRate >= 0, "resourceCollectRate", "seconds, 0 or more");
        json.Require(initialWorkerCount >= 0, "initialWorkerCount", "0 workers or more");
        json.Require(spawnDelay >= 0, "spawnDelay", "seconds, 0 or more");
        // The camera that shows the new worker is gone once the preview has ended.
        json.Require(previewDuration >= 0, "previewDuration", "seconds, 0 or more");
    }
};

/// Places on the navigation mesh, in the parent's space.
struct WorkerPlaces {
    /// One more than there can be workers: a new one appears on a free point and then walks to the next.
    std::vector<Vec3> idlePoints;
    /// Where the free first worker comes in.
    Vec3 entrance = kZero;
};

/// Adds the manager with its worker template, listening to the machines and to the hire channel.
Ref<WorkerManager> AddWorkerManager(Object& parent, const WorkerPlaces& places, const WorkerTuning& tuning);

/// Adds the workers' corner, 3.2 wide and 0.6 deep. It is there to be seen: workers come with or without it.
Ref<WorkerArea> AddWorkerArea(Object& parent, Vec3 at, AreaPlan plan);

/// Adds what gives the free first worker, with the camera that shows it.
Ref<WorkerSpawner> AddWorkerSpawner(Object& parent, const WorkerTuning& tuning);

} // namespace Game::Orchidia
