#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class App;
class CameraBrain;
class VirtualCamera;

/// Each frame, moves the virtual cameras after their targets and then lets the brains move the real ones.
class CameraRig {
public:
    explicit CameraRig(App& app);

    /// The virtual camera that has the say now; empty when none is enabled.
    Ref<VirtualCamera> Top() const;

    /// Adds the camera when it is new.
    void PutFirstAmongEquals(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    /// With no time, only puts everything in its place.
    void Step(float seconds);

private:
    /// The one raised last comes first.
    std::vector<VirtualCamera*> _cameras;
    std::vector<CameraBrain*> _brains;
};

} // namespace Engine
