#pragma once

#include <array>
#include <deque>
#include <functional>

#include "arcade_idle/onboarding/base_target_show_controller.h"
#include "arcade_idle/onboarding/onboarding_cam.h"
#include "arcade_idle/onboarding/show_group.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Plays camera tours, one after another.
class OnboardingCamController final : public BaseTargetShowController {
public:
    using Group = std::shared_ptr<CameraShowGroup>;
    /// May be empty.
    using Callback = std::function<void()>;

    /// The id of a tour that is made on the spot.
    static constexpr const char* kCustomId = "Custom";

    /// Tours to start by id.
    std::vector<Group> data;
    std::array<Ref<OnboardingCam>, 2> cameras;

    void Init(const Game::LevelReferences& levelReferences) override;
    /// Drops every tour, and gives the view and the joystick back.
    void Finish() override;

    /// Queues the tour, unless it is already waiting.
    void StartOnboarding(const Group& group);
    /// Does nothing for an id that `data` lacks.
    void StartOnboarding(const std::string& id);
    void StartOnboarding(Ref<Transform> showTarget, float duration) override;
    void StartOnboarding(Ref<Transform> showTarget, float duration, Callback onStepShowed, Callback onShowComplete,
                         bool disableJoystick, const std::string& id);
    void StartOnboarding(const std::vector<Ref<Transform>>& targets, float duration,
                         const std::vector<Callback>& onStepShowed, Callback onShowComplete, bool disableJoystick,
                         const std::string& id);
    /// Does nothing for a step without stops.
    void StartIdleOnboarding(const IdleShowGroup& group);

    void DequeueGroup() override;
    /// Lets the tour of that id go on from its pause. If it has not got there yet, it will not pause.
    void ResumeOnBoardingShowing(const std::string& id) override;

    /// Blends to the target, on the camera whose turn it is.
    void SetCameraTarget(Ref<Transform> t);
    /// The same without passing the turn on.
    void AssignTarget(Ref<Transform> t) const { cameras[_cameraIndex]->SetTarget(true, t); }
    void DisableCameras() const;

    Group GetDefaultCameraShowGroup(std::vector<CameraShowData> list, float duration, Callback showCompleted,
                                    bool disableJoystick, const std::string& showId) const;
    static Group ConvertIdleDataToCamera(const IdleShowGroup& group);
    /// Null when `data` has no such tour.
    Group GetCameraShowData(const std::string& id) const;

private:
    struct Tour {
        Group group;
        bool isResumed = false;
    };

    Routine Play(Group group);
    void EndTour();

    std::deque<Tour> _groupQueue;
    Tour _current;
    Task _playing;
    Ref<CameraBrain> _cameraBrain;
    std::size_t _cameraIndex = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem
