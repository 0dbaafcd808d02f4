/*
 * Matches waiting machines with free workers and keeps the worker count in the save. A waiting
 * machine goes to the first available worker or joins a queue, from which workers draw when their
 * task ends. Every other status takes the machine off the queue, and care in progress also lets
 * workers drop a task that another has taken over.
 */
#include "salon/workers/worker_manager.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "framework/managers/analytics_manager.h"
#include "salon/core/default_keys.h"
#include "salon/core/payloads.h"
#include "salon/economy/saved_values.h"
#include "salon/workers/worker.h"

namespace Game::Orchidia {

void WorkerManager::AddWorkerToSalon(bool autoGeneratePosition) {
    // Lets the newcomer draw from the queue at once, or go to rest if nothing waits.
    GenerateWorker(autoGeneratePosition)->HasANewWork();
    SaveStore::Current().Save(DefaultKeys::WorkerManagerSaveKey, WorkerCount());
    AnalyticsManager::Instance()->SendEvent(
        {"stage_1", fmt::format("worker_{}", WorkerCount()), "hire", "Dollar", "buy"});
}

void WorkerManager::OnWorkAreaStatusChange(const std::any& obj) {
    const auto* report = std::any_cast<CareStatusReport>(&obj);
    if (!report) {
        return;
    }
    if (report->status == CareStatus::Waiting) {
        AssignWork(report->workArea);
        return;
    }
    // Done before the workers are told: one that drops its task draws from this queue at once and
    // must not get the same machine back.
    std::erase(_workQueue, report->workArea);
    if (report->status == CareStatus::InCare) {
        for (const Ref<Worker>& worker : _workerList) {
            worker->CheckWorkAreaState(report->workArea);
        }
    }
}

void WorkerManager::OnAddCharacter(const std::any& obj) {
    if (const auto* type = std::any_cast<CharacterType>(&obj); type && *type == CharacterType::Worker) {
        AddWorkerToSalon(true);
    }
}

Ref<IWorkArea> WorkerManager::HasANewWork() {
    if (_workQueue.empty()) {
        return {};
    }
    const Ref<IWorkArea> oldest = _workQueue.front();
    // The entry goes even if the worker then turns the machine down; the worker simply asks again.
    _workQueue.pop_front();
    return oldest;
}

Ref<Transform> WorkerManager::GetAvailableIdlePoint() const {
    // `WorkerRouter` parents a resting worker to its point, so a child count of 0 marks a free
    // one.
    const auto free = std::ranges::find(workerIdlePoints, 0, &Transform::ChildCount);
    return free == workerIdlePoints.end() ? GetTransform() : *free;
}

int WorkerManager::SavedWorkerCount() const {
    return std::min(LoadCount(DefaultKeys::WorkerManagerSaveKey, initialWorkerCount), kMostSavedWorkers);
}

void WorkerManager::OnStart() {
    for (int left = SavedWorkerCount(); left > 0; --left) {
        GenerateWorker(true);
    }
}

Ref<Worker> WorkerManager::GenerateWorker(bool autoGenerate) {
    return _workerList.emplace_back(
        workerTemplate.Instantiate(autoGenerate ? GetAvailableIdlePoint() : initialSpawnPoint));
}

void WorkerManager::AssignWork(Ref<IWorkArea> workArea) {
    if (const auto worker = std::ranges::find_if(_workerList, &Worker::Available); worker != _workerList.end()) {
        (*worker)->GoToWorkArea(workArea);
    } else if (std::ranges::find(_workQueue, workArea) == _workQueue.end()) {
        _workQueue.push_back(workArea);
    }
}

} // namespace Game::Orchidia
