#pragma once

#include "engine/camera/virtual_camera.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// Gives the first worker for free, once in a saved game, and shows it to the player. A save that has lost its workers
/// gets one again, since hiring takes one.
class WorkerSpawner final : public Component {
public:
    /// On an object of its own, which is destroyed after the show.
    Ref<VirtualCamera> previewCam;
    /// Both in seconds of real time.
    float spawnDelay = 0;
    float previewDuration = 0;

private:
    void OnStart() override;

    void SpawnAndShow();
};

} // namespace Game::Orchidia
