#pragma once

#include <any>
#include <deque>
#include <vector>

#include "engine/scene/template.h"
#include "framework/singleton/singleton.h"
#include "salon/core/work_area.h"

namespace Game::Orchidia {

class Worker;

/// Hires the workers, brings them back at each load, and sends them to the machines that wait for one.
class WorkerManager final : public Singleton<WorkerManager> {
public:
    /// Far more than can be hired; it keeps a damaged save from asking for millions.
    static constexpr int kMostSavedWorkers = 20;

    /// A point with a child is taken.
    std::vector<Ref<Transform>> workerIdlePoints;
    Template<Worker> workerTemplate;
    Ref<Transform> initialSpawnPoint;
    int initialWorkerCount = 0;

    /// Hires a worker, who appears at a free idle point or else at `initialSpawnPoint`.
    void AddWorkerToSalon(bool autoGeneratePosition);
    /// Takes a `CareStatusReport`.
    void OnWorkAreaStatusChange(const std::any& obj);
    /// Takes a `CharacterType`, and hires if that is `Worker`.
    void OnAddCharacter(const std::any& obj);

    /// Takes the machine that has waited longest off the list; empty when none waits.
    Ref<IWorkArea> HasANewWork();
    /// When all are taken, the manager's own place.
    Ref<Transform> GetAvailableIdlePoint() const;

    /// The first that was hired, or none.
    Ref<Worker> GetHeadOfWorker() const { return _workerList.empty() ? Ref<Worker>() : _workerList.front(); }
    int WorkerCount() const { return static_cast<int>(_workerList.size()); }
    /// How many a load brings back.
    int SavedWorkerCount() const;
    /// In the order they were hired.
    const std::vector<Ref<Worker>>& GetWorkers() const { return _workerList; }

private:
    void OnStart() override;

    Ref<Worker> GenerateWorker(bool autoGenerate);
    void AssignWork(Ref<IWorkArea> workArea);

    std::vector<Ref<Worker>> _workerList;
    std::deque<Ref<IWorkArea>> _workQueue;
};

} // namespace Game::Orchidia
