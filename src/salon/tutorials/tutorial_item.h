#pragma once

#include "engine/camera/virtual_camera.h"
#include "salon/prelude.h"
#include "salon/tutorials/tutorial_state.h"

namespace Game::Orchidia {

/// What one step of a tutorial shows. Its arrow hides while the player stands in its trigger.
class TutorialItem final : public Component {
public:
    /// Its step. An item of the solarium tutorial has the value with its step's number.
    TutorialState stateType = TutorialState::TakeMoney;
    Ref<Object> arrow;
    /// The arrow stays hidden when the player leaves again.
    bool dontReopen = false;
    /// Optional. Shown with the item, and left shown.
    Ref<Object> extraObjects;
    Ref<VirtualCamera> cam;

    /// Both log an error, and do nothing, for another step than its own.
    void OnEnter(int stateIndex) const;
    void OnExit(int stateIndex) const;
    Ref<VirtualCamera> GetPreviewCam() const { return cam; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsOwnStep(int stateIndex, const char* moment) const;
};

} // namespace Game::Orchidia
