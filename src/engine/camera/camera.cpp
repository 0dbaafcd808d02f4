/*
 * Converts points between the world, the viewport and the screen, and builds the matrix for
 * drawing. Screen conversions go through the viewport ones, and all of them rest on `HalfView`, as
 * the matrix does, so picking and drawing agree. Enabled cameras are listed per app, and the last
 * in the list is the main one.
 */
#include "engine/camera/camera.h"

#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/app.h"
#include "engine/device/screen.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> inOrder;
};

std::vector<Camera*>& Enabled() {
    return App::Current().Get<EnabledCameras>().inOrder;
}

Vec2 ScreenSize() {
    return App::Current().Host<IScreen>().Size();
}

} // namespace

Ref<Camera> Camera::Main() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = GetTransform().InverseTransformDirection(point - GetTransform().Position());
    // A point in the camera's own plane has no projection, so it is put at the centre instead of
    // dividing by zero.
    const Vec2 offCentre = seen.z == 0.0f ? Vec2(0.0f) : Vec2(seen) / (HalfView() * seen.z);
    return {offCentre * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1.0f);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec2 offCentre = Vec2(point) * 2.0f - 1.0f;
    return TransformPoint(CameraToWorld(), Vec3(offCentre * HalfView(), 1.0f) * point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(point / Vec3(ScreenSize(), 1.0f));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({point, farPlane}) - origin)};
}

Mat4 Camera::CameraToWorld() const {
    return Compose(GetTransform().Position(), GetTransform().Rotation(), kOne);
}

Mat4 Camera::ViewProjection() const {
    // `HalfView` holds for a distance of 1, so the near plane's half size is that times its
    // distance.
    const Vec2 half = HalfView() * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane) * glm::inverse(CameraToWorld());
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Vec2 Camera::HalfView() const {
    const Vec2 screen = ScreenSize();
    // At 90 degrees on a screen of 1600 by 800 this is (2, 1), as the tangent of 45 degrees is 1.
    return Vec2(screen.x / screen.y, 1.0f) * std::tan(fieldOfView * kDegToRad / 2.0f);
}

} // namespace Engine
