#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/describe.h"

namespace Engine {

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, Linear };
DESCRIBE_ENUM(BlendStyle, Cut, EaseInOut, EaseIn, EaseOut, Linear)

/// How the view goes from one virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    /// In game time.
    float seconds = 1.0f;

    /// How much of the way is done after `progress` (0..1) of the time.
    float Evaluate(float progress) const;
};

/// Sits beside a `Camera` and keeps it at the live virtual camera, blending when that changes. A blend that is
/// interrupted goes on from where the view is. Until its first frame has been shown, it cuts.
class CameraBrain final : public Component {
public:
    /// After the virtual cameras and ahead of the game, which finds the camera in its place from the start.
    static constexpr int kExecutionOrder = -2800;

    /// A change applies from the next blend on.
    CameraBlend defaultBlend;

    /// The virtual camera that it shows or is blending to.
    Ref<VirtualCamera> LiveCamera() const { return _live; }
    bool IsBlending() const { return _elapsed < _blend.seconds; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    bool Shows(const VirtualCamera& camera) const;
    void Step(Ref<VirtualCamera> top, float seconds);
    void BeginBlendTo(Ref<VirtualCamera> next);

    Ref<VirtualCamera> _live;
    /// While it lasts, a blend starts from this camera as it moves; after that, from `_from`.
    Ref<VirtualCamera> _outgoing;
    CameraPose _from;
    CameraPose _shown;
    CameraBlend _blend{.seconds = 0.0f};
    float _elapsed = 0.0f;
    bool _hasPose = false;
    bool _hasShownAFrame = false;
};

} // namespace Engine
