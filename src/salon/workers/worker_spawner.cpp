#include "salon/workers/worker_spawner.h"

#include "engine/storage/save_store.h"
#include "engine/tween/tween.h"
#include "salon/camera/camera_manager.h"
#include "salon/economy/saved_values.h"
#include "salon/workers/worker.h"
#include "salon/workers/worker_manager.h"

namespace Game::Orchidia {
namespace {

constexpr char kSpawnedKey[] = "worker_spawned";
/// The camera lives on for this long, while the view blends back from it.
constexpr float kReturnDuration = 0.75f;

} // namespace

void WorkerSpawner::OnStart() {
    if (LoadSaved(kSpawnedKey, false) && WorkerManager::Instance()->SavedWorkerCount() > 0) {
        return;
    }
    const float showEnd = spawnDelay + previewDuration;
    Countdown(this, spawnDelay).InRealTime().Then(this, &WorkerSpawner::SpawnAndShow);
    Countdown(this, showEnd).InRealTime().Then(this, [] { CameraManager::Instance()->TurnInitialCamera(); });
    Countdown(this, showEnd + kReturnDuration).InRealTime().Then(this, [this] { previewCam->GetObject().Destroy(); });
}

void WorkerSpawner::SpawnAndShow() {
    // The worker is saved before the flag: without a first one, no other can ever be hired.
    WorkerManager& workers = *WorkerManager::Instance();
    workers.AddWorkerToSalon(false);
    SaveStore::Current().Save(kSpawnedKey, true);
    previewCam->follow = workers.GetHeadOfWorker()->GetTransform();
    CameraManager::Instance()->SetPermanentCamera(previewCam);
}

} // namespace Game::Orchidia
