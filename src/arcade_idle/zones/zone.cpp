/*
 * Turns trigger callbacks into visits, and scales the zone's object in and out. `Dispatch` lets
 * allowed characters through to the enter, stay and exit steps, which update `timer` and
 * `progress` and pass them to `Report`. That stores them in `zoneAction` and raises the signals.
 * Hiding and showing are separate from visits: their two tweens share `_fullScale`, the size to
 * return to.
 */
#include "arcade_idle/zones/zone.h"

#include "arcade_idle/dwell.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"

namespace VeskStudio::ArcadeIdleSystem {

bool Zone::IsAllowed(CharacterType type) const {
    using enum AllowedCharacterBitmaskEnum;
    // `All` is 3 and holds both bits, so 3 & 2 = 2 lets an AI in.
    const auto allows = [this](auto flag) { return (static_cast<int>(allowCharacters) & static_cast<int>(flag)) != 0; };
    return (type == CharacterType::Player && allows(Player)) || (type == CharacterType::AI && allows(AI));
}

void Zone::OnTriggerEnter(Collider& other) {
    Dispatch(other, &Zone::OnVisitorEnter);
}

void Zone::OnTriggerStay(Collider& other) {
    Dispatch(other, &Zone::OnVisitorStay);
}

void Zone::OnTriggerExit(Collider& other) {
    Dispatch(other, &Zone::OnVisitorExit);
}

// The call through the member pointer is virtual, so a derived zone's own steps run.
void Zone::Dispatch(Collider& other, void (Zone::*step)(const Visitor&)) {
    const auto character = other.GetComponent<Character>();
    if (character && IsAllowed(character->characterType)) {
        (this->*step)({character, other});
    }
}

void Zone::OnVisitorEnter(const Visitor& visitor) {
    progress = 0;
    Report(ZoneState::CharacterEnter, visitor);
}

void Zone::OnVisitorStay(const Visitor& visitor) {
    if (visitor.character->isCharacterStopped) {
        OnVisitorStand(visitor);
    } else {
        OnVisitorMove(visitor);
    }
}

void Zone::OnVisitorStand(const Visitor& visitor) {
    // This state lasts until a move or an exit is reported, so standing on after the ready moment
    // reports nothing more.
    if (zoneAction.zoneState == ZoneState::ReadyForAction) {
        return;
    }
    timer += Time::Delta();
    progress = TimerProgress();
    Report(ZoneState::CharacterStay, visitor);
    // `isReady` is cleared on exit, not on a move. Whoever moves and stops again sees the progress
    // rise, but gets no second ready moment in that visit.
    if (!isReady && HasReached(timer, actionStartDuration)) {
        isReady = true;
        // `progress` is left alone, so the ready report still carries the full share.
        timer = 0;
        Report(ZoneState::ReadyForAction, visitor);
    }
}

void Zone::OnVisitorMove(const Visitor& visitor) {
    timer = 0;
    progress = 0;
    Report(ZoneState::CharacterStay, visitor);
}

void Zone::OnVisitorExit(const Visitor& visitor) {
    isReady = false;
    timer = 0;
    progress = 0;
    Report(ZoneState::CharacterExit, visitor);
}

void Zone::Report(ZoneState state, const Visitor& visitor) {
    // Filled before any signal is raised, so that listeners of `onZoneReady` and `onZoneExit` can
    // read it too.
    zoneAction.SetFields(progress, state, visitor.character, visitor.collider);
    if (state == ZoneState::ReadyForAction) {
        onZoneReady.Raise();
    } else if (state == ZoneState::CharacterExit) {
        onZoneExit.Raise();
    }
    onZoneAction.Raise(zoneAction);
}

float Zone::TimerProgress() const {
    // 1.5 seconds of a 2 second wait give 0.75. Without a wait time the bare seconds are returned,
    // which avoids a division by zero.
    return actionStartDuration > 0 ? timer / actionStartDuration : timer;
}

Tween Zone::HideZone(float duration) {
    if (duration == 0 || !GetObject().IsActiveSelf()) {
        StopScaling();
        GetObject().SetActive(false);
        return {};
    }
    // A call during a hiding changes nothing and returns the running tween.
    if (_hiding.IsDone()) {
        // While the zone is still growing its scale is only partial, so the size noted by
        // `ShowZone` is kept.
        if (_showing.IsDone()) {
            _fullScale = GetTransform().LocalScale();
        }
        _showing.Kill();
        _hiding = ScaleTo(GetTransform(), kZero, duration).With(Ease::InOutQuad).Then(this, [this] {
            GetObject().SetActive(false);
            // Restored once the object is inactive, so the full size does not flash up and the
            // next showing can read it.
            GetTransform().SetLocalScale(_fullScale);
        });
    }
    return _hiding;
}

void Zone::ShowZone(float duration) {
    // A zone caught while hiding goes straight back to its full size. It is still active, so it
    // does not grow again.
    if (!_hiding.IsDone()) {
        StopScaling();
    }
    if (duration != 0 && !GetObject().IsActiveSelf()) {
        StopScaling();
        _fullScale = GetTransform().LocalScale();
        _showing = ScaleTo(GetTransform(), _fullScale, duration).From(kZero).With(Ease::OutBack);
    }
    GetObject().SetActive(true);
}

void Zone::StopScaling() {
    // With no tween running, `_fullScale` may be out of date or still its default, and must not be
    // applied.
    if (!_showing.IsDone() || !_hiding.IsDone()) {
        _showing.Kill();
        _hiding.Kill();
        GetTransform().SetLocalScale(_fullScale);
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
