/*
 * Queues camera tours and plays them one at a time as a coroutine. The StartOnboarding and
 * StartIdleOnboarding calls end in one that queues a group and calls TryStart, which does nothing
 * while isShowing is set; otherwise DequeueGroup sets the counters and starts Play. Play walks the
 * stops, alternating between the two cameras, then calls TryStart for the next tour. _current
 * holds the tour being played with its resume flag, which ResumeOnBoardingShowing sets from
 * outside.
 */
#include "arcade_idle/onboarding/onboarding_cam_controller.h"

#include <algorithm>

#include "framework/managers/input_manager.h"

namespace VeskStudio::ArcadeIdleSystem {

// OnboardingItem::Init is not called, so this object is not hidden like the arrows.
void OnboardingCamController::Init(const Game::LevelReferences& levelReferences) {
    _cameraBrain = levelReferences.cameraBrain;
    for (const Ref<OnboardingCam>& camera : cameras) {
        camera->Init(levelReferences);
    }
}

void OnboardingCamController::Finish() {
    _groupQueue.clear();
    _playing.Stop();
    // EndTour gives the joystick back, which a stopped Play no longer can. onShowCompleted is not
    // raised for dropped tours.
    if (isShowing) {
        EndTour();
    }
    DisableCameras();
}

void OnboardingCamController::StartOnboarding(const Group& group) {
    // Groups are compared by pointer, so only a shared one, such as a tour from data, can be found
    // waiting. The tour being played has left the queue, and can be queued again.
    if (std::ranges::find(_groupQueue, group, &Tour::group) == _groupQueue.end()) {
        _groupQueue.push_back({group});
    }
    TryStart();
}

void OnboardingCamController::StartOnboarding(const std::string& id) {
    if (const Group group = GetCameraShowData(id)) {
        StartOnboarding(group);
    }
}

void OnboardingCamController::StartOnboarding(Ref<Transform> showTarget, float duration) {
    StartOnboarding(showTarget, duration, {}, {}, false, kCustomId);
}

void OnboardingCamController::StartOnboarding(Ref<Transform> showTarget, float duration, Callback onStepShowed,
                                              Callback onShowComplete, bool disableJoystick, const std::string& id) {
    StartOnboarding(std::vector{showTarget}, duration, std::vector{std::move(onStepShowed)}, std::move(onShowComplete),
                    disableJoystick, id);
}

void OnboardingCamController::StartOnboarding(const std::vector<Ref<Transform>>& targets, float duration,
                                              const std::vector<Callback>& onStepShowed, Callback onShowComplete,
                                              bool disableJoystick, const std::string& id) {
    std::vector<CameraShowData> stops;
    for (std::size_t index = 0; index < targets.size(); ++index) {
        stops.push_back({.target = targets[index], .duration = duration});
        // Callbacks match targets by index, and a shorter list leaves the later stops without one:
        // with 3 targets and 1 callback, only stop 0 gets it.
        if (index < onStepShowed.size() && onStepShowed[index]) {
            stops.back().onTargetShowed->Connect(this, onStepShowed[index]);
        }
    }
    StartOnboarding(
        GetDefaultCameraShowGroup(std::move(stops), duration, std::move(onShowComplete), disableJoystick, id));
}

void OnboardingCamController::StartIdleOnboarding(const IdleShowGroup& group) {
    if (!group.showData.empty()) {
        StartOnboarding(ConvertIdleDataToCamera(group));
    }
}

OnboardingCamController::Group OnboardingCamController::GetDefaultCameraShowGroup(std::vector<CameraShowData> list,
                                                                                  float duration,
                                                                                  Callback showCompleted,
                                                                                  bool disableJoystick,
                                                                                  const std::string& showId) const {
    const OnboardingShowGroup common{.id = showId, .sameShowDuration = true, .showDuration = duration};
    if (showCompleted) {
        common.onShowCompleted->Connect(this, std::move(showCompleted));
    }
    return std::make_shared<CameraShowGroup>(CameraShowGroup{common, disableJoystick, std::move(list)});
}

OnboardingCamController::Group OnboardingCamController::ConvertIdleDataToCamera(const IdleShowGroup& group) {
    auto tour = std::make_shared<CameraShowGroup>(CameraShowGroup{group, group.disableJoystick, group.showData});
    for (CameraShowData& stop : tour->showData) {
        stop.duration = group.showDuration;
    }
    return tour;
}

OnboardingCamController::Group OnboardingCamController::GetCameraShowData(const std::string& id) const {
    const auto found = std::ranges::find_if(data, [&](const Group& group) { return group->id == id; });
    return found != data.end() ? *found : nullptr;
}

void OnboardingCamController::DequeueGroup() {
    if (_groupQueue.empty()) {
        return;
    }
    _current = _groupQueue.front();
    _groupQueue.pop_front();
    // Play reads these counters, so they are set before it starts.
    isShowing = true;
    showIndex = 0;
    showCount = static_cast<int>(_current.group->showData.size());
    if (_current.group->disableJoystick) {
        InputManager::Instance()->SetJoystickActive(false);
    }
    _playing = Engine::StartRoutine(this, Play(_current.group));
}

void OnboardingCamController::ResumeOnBoardingShowing(const std::string& id) {
    const auto queued = std::ranges::find_if(_groupQueue, [&](const Tour& tour) { return tour.group->id == id; });
    if (isShowing && _current.group->id == id) {
        // A flag set before the pause is kept until Play gets there; on a waiting tour it travels
        // with the queue entry into _current.
        _current.isResumed = true;
    } else if (queued != _groupQueue.end()) {
        queued->isResumed = true;
    } else if (!isShowing) {
        // The tour is over, and nothing else would take back a target that was assigned since.
        DisableCameras();
    }
}

Routine OnboardingCamController::Play(Group group) {
    while (showIndex < showCount) {
        const CameraShowData stop = group->showData[showIndex];
        SetCameraTarget(stop.target);
        // The stop counts as shown once the blend is over, so its stay comes on top: a blend of 2
        // seconds and a stay of 3 take 5.
        co_await Seconds(_cameraBrain->defaultBlend.seconds);
        Guarded(*this, [&] { stop.onTargetShowed->Raise(); });
        co_await Seconds(group->sameShowDuration ? group->showDuration : stop.duration);
        ++showIndex;
        if (stop.waitForEvent) {
            co_await Until([this] { return _current.isResumed; });
            // Used up here, so that a later pause in the same tour waits for a resume of its own.
            _current.isResumed = false;
        }
    }
    // The joystick comes back before the listeners hear: they may start a tour that takes it away again.
    EndTour();
    Guarded(*this, [&] { group->onShowCompleted->Raise(); });
    // If a listener has just started a tour, isShowing is set and this does nothing.
    TryStart();
}

void OnboardingCamController::EndTour() {
    isShowing = false;
    DisableCameras();
    if (_current.group->disableJoystick) {
        InputManager::Instance()->SetJoystickActive(true);
    }
}

void OnboardingCamController::SetCameraTarget(Ref<Transform> t) {
    AssignTarget(t);
    // The index moves to the other camera, 0 to 1 and 1 to 0, and that one is switched off. It is
    // the free one for the next stop.
    _cameraIndex = (_cameraIndex + 1) % cameras.size();
    cameras[_cameraIndex]->SwitchOff();
}

void OnboardingCamController::DisableCameras() const {
    for (const Ref<OnboardingCam>& camera : cameras) {
        camera->SwitchOff();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
