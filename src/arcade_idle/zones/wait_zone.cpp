#include "arcade_idle/zones/wait_zone.h"

#include "engine/camera/camera.h"
#include "engine/tween/tweens.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kDrainSeconds = 0.2f;
/// How eagerly the bar turns to the camera, per second.
constexpr float kTurnRate = 8;

} // namespace

void WaitZone::OnVisitorEnter(const Visitor& visitor) {
    // The last visit ends first, or its exit would come in the middle of this one.
    if (!_drain.IsDone()) {
        _drain.Kill();
        Zone::OnVisitorExit(visitor);
    }
    Zone::OnVisitorEnter(visitor);
}

void WaitZone::OnVisitorMove(const Visitor& visitor) {
    progress = TimerProgress();
    Report(ZoneState::CharacterStay, visitor);
}

void WaitZone::OnVisitorExit(const Visitor& visitor) {
    isReady = false;
    timer = 0;
    _drain.Kill();
    _drain = TweenValue(this, progress, 0, kDrainSeconds, [this](float left) {
        zoneAction.progress = progress = left;
        onZoneAction.Raise(zoneAction);
    });
    _drain.Then(this, [this, visitor] { Report(ZoneState::CharacterExit, visitor); });
}

void WaitZone::ShowAction(const ZoneAction& action) {
    if (action.zoneState == ZoneState::CharacterEnter || action.zoneState == ZoneState::CharacterExit) {
        ShowHideUI(action.zoneState == ZoneState::CharacterEnter);
    } else if (zoneUI.fillBarImage) {
        // Or the emptying of a bar that has just been shown would wipe out a short wait.
        KillTweens(zoneUI.fillBarImage);
    }
    zoneUI.ChangeProgressBar(action.progress, 0);
}

void WaitZone::ShowHideUI(bool isActive) {
    if (!zoneUI.fillBarImage) {
        return;
    }
    zoneUI.ChangeProgressBar(0, kDrainSeconds);
    Object& bar = zoneUI.fillBarImage->GetObject();
    if (zoneUI.animationType != ZoneUI::AnimationType::None) {
        _slide.Kill();
        _slide = FillBar::Slide(bar, isActive);
    } else if (isActive) {
        bar.SetActive(true);
    }
}

void WaitZone::OnLateUpdate() {
    if (!canControlCam || !zoneUI.fillBarImage || !zoneUI.fillBarImage->GetObject().IsActive()) {
        return;
    }
    if (const auto camera = Camera::Main()) {
        Transform& bar = zoneUI.fillBarImage->GetTransform();
        bar.SetRotation(Slerp(bar.Rotation(), camera->GetTransform().Rotation(), Time::Delta() * kTurnRate));
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
