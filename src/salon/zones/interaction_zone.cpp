/*
 * Follows one character at a time through the trigger and tells listeners when it interacts and
 * when it leaves. The first snapper to enter holds the zone until it exits, the zone is disabled
 * or a subclass lets go; others are ignored meanwhile. One who enters idle takes the same path as
 * one who stops later, while one still moving is reported on entry only without `mustStop`.
 */
#include "salon/zones/interaction_zone.h"

#include "engine/physics/collider.h"
#include "engine/ui/ui_tweens.h"
#include "salon/core/snapper.h"

namespace Game::Orchidia {
namespace {

constexpr float kEnterFadeSeconds = 0.35f;
constexpr float kLeaveFadeSeconds = 0.25f;

} // namespace

void InteractionZone::OnEnable() {
    if (zoneAnimate) {
        // A fade still running would go on changing the colour set here.
        KillTweens(zoneBgImage);
        zoneBgImage->color = zoneDefaultColor;
    }
}

void InteractionZone::OnTriggerEnter(Collider& other) {
    const auto snapper = other.GetComponent<ISnapper>();
    if (_snappedCharacter || !snapper) {
        return;
    }
    _snappedCharacter = snapper;
    FadeBackground(zoneDetectionColor, kEnterFadeSeconds);
    if (mustStop) {
        snapper->Subscribe(this);
    }
    if (snapper->GetMovementState() == MovementState::Idle) {
        SnapperReleaseMovement();
    } else if (!mustStop) {
        onInteractedZone.Raise(snapper);
    }
}

void InteractionZone::OnTriggerExit(Collider& other) {
    const auto snapper = _snappedCharacter;
    if (!snapper || snapper != other.GetComponent<ISnapper>()) {
        return;
    }
    // Raised before the character is forgotten, so listeners can still get it from
    // `SnappedCharacter`.
    onNonInteractedZone.Raise(snapper);
    ForgetCharacter();
    FadeBackground(zoneDefaultColor, kLeaveFadeSeconds);
}

void InteractionZone::SnapperReleaseMovement() {
    if (!_snappedCharacter) {
        return;
    }
    if (snapping) {
        _snappedCharacter->Snap(dropPoint, snapSensitivity);
    }
    onInteractedZone.Raise(_snappedCharacter);
}

void InteractionZone::ForgetCharacter() {
    // The field is emptied first, so a second call finds nobody and does not unsubscribe again.
    if (const auto snapper = std::exchange(_snappedCharacter, nullptr); snapper && mustStop) {
        snapper->Unsubscribe();
    }
}

void InteractionZone::FadeBackground(Color color, float seconds) const {
    if (zoneAnimate) {
        KillTweens(zoneBgImage);
        ColorTo(zoneBgImage, color, seconds);
    }
}

} // namespace Game::Orchidia
