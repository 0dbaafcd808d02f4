#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/object.h"

namespace Engine {

/// Looks along its object's +z. A screen point is in pixels from the bottom left and a viewport point runs from (0, 0)
/// there to (1, 1); the z of either is the distance in front of the camera, negative behind it.
class Camera final : public Component {
public:
    /// Ahead of the game's components, which may ask for the main camera as they are created.
    static constexpr int kExecutionOrder = -3000;

    /// The camera that is drawn: of those active and enabled, the one enabled last. Empty when there is none.
    static Ref<Camera> Main();

    /// From the bottom of the screen to its top.
    float fieldOfView = 60.0f;
    float nearPlane = 0.3f;
    float farPlane = 300.0f;
    Color backgroundColor = Color::Hex(0xBFE6F5);

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// From the world to clip space.
    Mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Its object's pose, without scale.
    Mat4 CameraToWorld() const;
    /// Half the width and height that it sees at a distance of 1.
    Vec2 HalfView() const;
};

} // namespace Engine
