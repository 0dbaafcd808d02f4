/*
 * Puts together the workers and what brings them into the salon: a manager, a corner for sale and
 * a spawner with its preview camera. AddWorkerManager does not build a worker itself; it stores
 * BuildWorker in the manager's template for later use. The manager hears of machines and new
 * characters over the salon channels, while a worker is connected here to the events of its own
 * stack.
 */
#include "apps/salon/builders/worker_builder.h"

#include "apps/salon/builders/camera_builder.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/character_parts.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "apps/salon/models/desks.h"
#include "framework/events/event_listener.h"
#include "salon/workers/worker.h"

namespace Game::Orchidia {
namespace {

constexpr float kFacingCamera = 180;
constexpr float kPreviewRange = 0.6f;

Ref<Worker> BuildWorker(Object& root, int variant, const WorkerTuning& tuning) {
    // Puts the body on the staff layer, which the trigger of AddStorageZone notices besides the
    // player's; the work and payment triggers leave it out.
    AddPersonBody(root, root, Layer::kStaff, LayerBit(Layer::kZone));

    const StaffModel model = AddStaffModel(root, StaffRole::Worker, variant);
    const WorkBarView workBar = AddWorkBar(model.rig.overhead->GetObject());
    const auto worker = root.AddComponent<Worker>();
    worker->animationControl = AddAnimationControl(root, model.rig);
    worker->customization = AddGadgets(root, model);
    worker->characterUpgrade = AddStats(root, tuning.item);
    worker->stack = AddStack(root, model.rig, tuning.resourceCollectRate);
    worker->stack->worker = true;
    worker->careCanvas = workBar.careCanvas;
    worker->workBarTransform = workBar.bar;
    worker->careFillImage = workBar.careFill;
    worker->agent = AddWalkingAgent(root, 0);
    worker->router = root.AddComponent<WorkerRouter>();

    worker->stack->onStatusChange.Connect(worker, &Worker::OnStackStatusChange);
    worker->stack->mineCapacityIsFull.Connect(worker, &Worker::MineCapacityIsFull);
    return worker;
}

} // namespace

Ref<WorkerManager> AddWorkerManager(Object& parent, const WorkerPlaces& places, const WorkerTuning& tuning) {
    // The manager stands at the last idle point, since that is where workers go when all of them are taken.
    Object& workers = parent.AddChild("Workers");
    // The list of idle points must not be empty: size() - 1 would wrap round to the largest size_t
    // and at() would throw. With six points it picks index 5.
    const auto manager = workers.Add<WorkerManager>(
        "WorkerManager", {.at = places.idlePoints.at(places.idlePoints.size() - 1), .turn = {0, kFacingCamera, 0}});
    manager->dontDestroy = false;
    for (const Vec3 point : places.idlePoints) {
        manager->workerIdlePoints.push_back(AddAnchor(workers, "IdlePoint", point, kFacingCamera));
    }
    manager->initialSpawnPoint = AddAnchor(workers, "Entrance", places.entrance);
    manager->initialWorkerCount = tuning.initialWorkerCount;
    // The lambda can run after this function has returned, so it captures by value and keeps its
    // own copy of the tuning. WorkerCount() is read when a worker is built, not here, so the
    // variant follows the number of workers at that moment.
    manager->workerTemplate = Template<Worker>(
        "Worker", [manager, tuning](Object& root) { return BuildWorker(root, manager->WorkerCount(), tuning); });

    Bind(SalonChannels::CareStatusChange(), manager, &WorkerManager::OnWorkAreaStatusChange);
    Bind(SalonChannels::AddCharacter(), manager, &WorkerManager::OnAddCharacter);
    return manager;
}

Ref<WorkerArea> AddWorkerArea(Object& parent, Vec3 at, AreaPlan plan) {
    const auto area = parent.Add<WorkerArea>("WorkerArea", {.at = at});
    Object& bought = BuildArea(*area, std::move(plan));
    // Model and obstacle both go on the object that BuildArea returns rather than on the area
    // itself, so they come and go together with it.
    AddObstacle(bought, AddWorkersCornerModel(bought).obstacle);
    area->onUnlockArea.Connect(area, &WorkerArea::ClaimWorker);
    return area;
}

Ref<WorkerSpawner> AddWorkerSpawner(Object& parent, const WorkerTuning& tuning) {
    const auto spawner = parent.Add<WorkerSpawner>("WorkerSpawner");
    spawner->spawnDelay = tuning.spawnDelay;
    spawner->previewDuration = tuning.previewDuration;
    spawner->previewCam = AddView(spawner->GetObject(), "PreviewView", kZero, kPreviewRange);
    return spawner;
}

} // namespace Game::Orchidia
