/*
 * Swaps the zones of an area as its state changes. ActivateZone picks the target and either shows
 * it at once or queues a camera show; in the second case the old zone stays up until the camera
 * manager calls Animate, which shrinks the one and grows the other. Between those two calls
 * _prevZone holds the zone on its way out, and _revealCancelled lets a reveal that was called off
 * pass without effect.
 */
#include "salon/areas/zone_controller.h"

#include "engine/tween/tweens.h"
#include "salon/camera/camera_manager.h"
#include "salon/economy/player_level_manager.h"
#include "salon/zones/reach_level_zone.h"

namespace Game::Orchidia {
namespace {

constexpr float kUpgradeZonePopSeconds = 0.5f;
constexpr float kShrunkScale = 0.1f;

void Hide(Ref<Object> zone) {
    if (zone) {
        zone->SetActive(false);
    }
}

} // namespace

void ZoneController::OnCreate() {
    for (const auto& zone : {reachLevelZone, paymentZone, upgradeZone}) {
        ScaleToZero(zone);
    }
}

void ZoneController::ActivateZone(ImprovableAreaState zoneState, bool animate, bool initial) {
    const Target target = TargetFor(zoneState);
    if (!target.zone) {
        DisableActiveZone();
        return;
    }
    if (_prevZone != _activeZone) {
        Hide(_prevZone); // Its swap has not ended yet, and now nothing else would hide it.
    }
    _prevZone = std::exchange(_activeZone, target.zone);
    _revealCancelled = false;
    if (!initial && animate) {
        CameraManager::Instance()->AddCameraToQueue(cam, this, target.levelUp);
        return;
    }
    if (!initial) {
        // Hiding comes before showing, so a zone that is activated twice in a row ends up visible.
        Hide(_prevZone);
    }
    _activeZone->SetActive(true);
}

ZoneController::Target ZoneController::TargetFor(ImprovableAreaState zoneState) const {
    switch (zoneState) {
        case ImprovableAreaState::Disable: return {lockZone};
        case ImprovableAreaState::Locked: {
            if (!reachLevelZone) {
                return {paymentZone};
            }
            const int required = reachLevelZone->GetComponent<ReachLevelZone>()->RequiredPlayerLevel();
            const int level = PlayerLevelManager::Instance()->GetLevel();
            // With a required level of 5, level 4 gets the level zone, level 5 the payment zone
            // with the level-up camera times, and level 6 the payment zone with the normal ones.
            return {level < required ? reachLevelZone : paymentZone, level == required};
        }
        case ImprovableAreaState::Unlocked: return {upgradeZone};
        default: return {};
    }
}

void ZoneController::ShowActiveZoneAtFullSize() const {
    if (_activeZone) {
        _activeZone->GetTransform().SetLocalScale(1);
    }
}

void ZoneController::ActivateUpgradeZone() const {
    if (upgradeZone) {
        Animate(upgradeZone, kUpgradeZonePopSeconds);
    }
}

void ZoneController::JustDisplay() const {
    CameraManager::Instance()->AddCameraToQueue(cam);
}

void ZoneController::DisableActiveZone() {
    CancelReveal();
    Hide(_activeZone);
}

void ZoneController::CloseAll() {
    CancelReveal();
    Hide(upgradeZone);
    Hide(paymentZone);
}

void ZoneController::CancelReveal() {
    // The camera manager offers no way to withdraw a queued show, so its call to Animate still
    // comes; the flag makes that call return early until an activation with a zone clears it.
    _revealCancelled = true;
    _zoneAnimateSequence.Kill();
    Hide(std::exchange(_prevZone, nullptr));
}

void ZoneController::Animate(float animateDuration) {
    if (_revealCancelled) {
        return;
    }
    if (_prevZone) {
        Animate(_prevZone, _activeZone, animateDuration);
    } else {
        Animate(_activeZone, animateDuration);
    }
}

void ZoneController::Animate(Ref<Object> newZone, float transitionDuration) {
    KillTweens(newZone->GetTransform());
    newZone->SetActive(true);
    ScaleTo(newZone->GetTransform(), 1, transitionDuration).From(0).With(Ease::OutBack);
}

void ZoneController::Animate(Ref<Object> prevZone, Ref<Object> newZone, float transitionDuration) {
    KillTweens(prevZone->GetTransform());
    KillTweens(newZone->GetTransform());
    _zoneAnimateSequence.Kill();
    ScaleToZero(newZone);

    const float half = transitionDuration / 2;
    const auto swap = [prevZone, newZone] {
        prevZone->SetActive(false);
        newZone->SetActive(true);
    };
    const auto forgetPrevious = [this, prevZone] {
        // Another activation during the swap may have put a different zone here, which must stay
        // remembered so that it can be hidden.
        if (_prevZone == prevZone) {
            _prevZone = nullptr;
        }
    };
    // A transition of 2 seconds shrinks the old zone for 1, changes over at scale 0.1, and grows
    // the new one for 1.
    _zoneAnimateSequence = Sequence(this)
                               .Append(ScaleTo(prevZone->GetTransform(), kShrunkScale, half).With(Ease::InBack))
                               .AppendCall(this, swap)
                               .Append(ScaleTo(newZone->GetTransform(), 1, half).With(Ease::OutBack))
                               .Then(this, forgetPrevious);
}

void ZoneController::ScaleToZero(Ref<Object> targetZone) {
    if (targetZone) {
        targetZone->GetTransform().SetLocalScale(0);
    }
}

} // namespace Game::Orchidia
