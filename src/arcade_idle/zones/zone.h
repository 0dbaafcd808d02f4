#pragma once

#include "arcade_idle/characters/character.h"
#include "engine/tween/tween.h"

namespace VeskStudio::ArcadeIdleSystem {

enum class ZoneState { Idle, CharacterEnter, CharacterStay, CharacterExit, ReadyForAction };

/// Who may use a zone, as flags. Customers never may.
enum class AllowedCharacterBitmaskEnum { Player = 1, AI = 2, All = 3 };

/// What last happened in a zone.
struct ZoneAction {
    /// The time stood still as a share of the wait time. It may pass 1.
    float progress = 0;
    ZoneState zoneState = ZoneState::Idle;
    Ref<Character> character;
    Ref<Collider> collider;

    void SetFields(float newProgress, ZoneState state, Ref<Character> actor, Ref<Collider> actorCollider) {
        *this = {newProgress, state, actor, actorCollider};
    }
};

/// A trigger that becomes ready, once a visit, when a character has stood still in it for a while.
class Zone : public Component {
public:
    AllowedCharacterBitmaskEnum allowCharacters = AllowedCharacterBitmaskEnum::Player;
    /// The wait time, in seconds.
    float actionStartDuration = 0;

    /// Always carries `zoneAction` itself: copy what you need.
    Signal<const ZoneAction&> onZoneAction;
    Signal<> onZoneReady;
    Signal<> onZoneExit;

    ZoneAction zoneAction;
    float timer = 0;
    float progress = 0;
    /// Whether it has been ready in this visit.
    bool isReady = false;

    bool IsAllowed(CharacterType type) const;

    /// Shrinks away and deactivates its object. Without a duration that is at once, and the tween is empty.
    virtual Tween HideZone(float duration);
    /// Activates its object, which grows to its full size if it was hidden.
    virtual void ShowZone(float duration);

    void OnStart() override { zoneAction = {}; }
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerStay(Collider& other) final;
    void OnTriggerExit(Collider& other) final;

protected:
    /// An allowed character, and the collider by which it touches the zone.
    struct Visitor {
        Ref<Character> character;
        Ref<Collider> collider;
    };

    virtual void OnVisitorEnter(const Visitor& visitor);
    /// One of these two comes each physics step.
    virtual void OnVisitorStand(const Visitor& visitor);
    virtual void OnVisitorMove(const Visitor& visitor);
    virtual void OnVisitorExit(const Visitor& visitor);

    /// Tells the listeners the state, with the progress as it stands.
    void Report(ZoneState state, const Visitor& visitor);
    float TimerProgress() const;

private:
    void Dispatch(Collider& other, void (Zone::*step)(const Visitor&));
    void OnVisitorStay(const Visitor& visitor);
    void StopScaling();

    Tween _showing;
    Tween _hiding;
    Vec3 _fullScale = kOne;
};

} // namespace VeskStudio::ArcadeIdleSystem
