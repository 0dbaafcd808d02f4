#pragma once

#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "framework/ui/popup.h"
#include "game_shell/prelude.h"

namespace Game {

/// A door that stands open while the collider tagged "IdlePlayer" is in its trigger, and can show a room with a camera
/// of its own and a popup meanwhile. The animator on its object gets the trigger "Type1", "Type2" or "Type3" at the
/// start, and the bool "Open".
class DoorOpener final : public Component {
public:
    /// `Custom` does what `AnimatedOnly` does.
    enum class OpenerType { AnimatedOnly, AnimatedWithCam, AnimatedWithCamAndUI, Custom };
    enum class AnimationType { Type1, Type2, Type3 };
    enum class UIType { HireUI, UpgradeUI };

    OpenerType openerType = OpenerType::AnimatedOnly;
    AnimationType animationType = AnimationType::Type1;
    UIType uiType = UIType::HireUI;
    /// The popup shows only while this object is active.
    Ref<Transform> target;
    /// In seconds. It becomes the brain's default blend time, and stays so.
    float cameraChangeSpeed = 0.5f;
    Ref<VirtualCamera> lookerCamera;
    Ref<CameraBrain> brain;
    /// Only the one that `uiType` names needs to be set.
    Ref<Popup> hireUI;
    Ref<Popup> upgradeUI;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool HasCamera() const;
    bool HasPopup() const;
    Popup& GetPopup() const { return uiType == UIType::UpgradeUI ? *upgradeUI : *hireUI; }

    Ref<Animator> _animator;
};

DESCRIBE_ENUM(DoorOpener::AnimationType, Type1, Type2, Type3)

} // namespace Game
