/*
 * Picks the live virtual camera by priority and steps cameras and brains once a frame. Both are
 * held as bare pointers, so each must be removed before it is destroyed. All cameras are tracked
 * before the first brain steps, so the brains work from this frame's places.
 */
#include "engine/camera/camera_rig.h"

#include <algorithm>

#include "engine/camera/camera_brain.h"
#include "engine/core/app.h"

namespace Engine {

CameraRig::CameraRig(App& app) {
    app.On(Phase::CameraRig, [this] {
        Step(Time::Delta());
        for (CameraBrain* brain : _brains) {
            brain->_hasShownAFrame = true;
        }
    });
}

Ref<VirtualCamera> CameraRig::Top() const {
    // The first of equals wins: with priorities 10, 20, 20 it is the second camera.
    const auto top = std::ranges::max_element(_cameras, {}, &VirtualCamera::Priority);
    return top == _cameras.end() ? nullptr : *top;
}

void CameraRig::PutFirstAmongEquals(VirtualCamera& camera) {
    // Removing it first keeps a camera that is raised again from standing in the list twice.
    Remove(camera);
    _cameras.insert(_cameras.begin(), &camera);
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase(_cameras, &camera);
}

void CameraRig::Add(CameraBrain& brain) {
    _brains.push_back(&brain);
}

void CameraRig::Remove(CameraBrain& brain) {
    std::erase(_brains, &brain);
}

void CameraRig::Step(float seconds) {
    for (VirtualCamera* camera : _cameras) {
        camera->Track(seconds, std::ranges::any_of(_brains, [&](CameraBrain* brain) { return brain->Shows(*camera); }));
    }
    const Ref<VirtualCamera> top = Top();
    for (CameraBrain* brain : _brains) {
        brain->Step(top, seconds);
    }
}

} // namespace Engine
