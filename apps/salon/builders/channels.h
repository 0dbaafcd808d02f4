#pragma once

#include "framework/events/event_listener.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

/// The event channels of the salon, each with what it carries.
namespace SalonChannels {

/// The level's index.
inline Ref<IntEvent> PlayerLevelUp() {
    return IntEvent::Named("OnPlayerLevelUp");
}
/// `true`.
inline Ref<ObjectEvent> TutorialCompleted() {
    return ObjectEvent::Named("OnTutorialCompleted");
}

/// `CareType`.
inline Ref<ObjectEvent> CareUsable() {
    return ObjectEvent::Named("OnCareUsable");
}
/// `CareCompletion`.
inline Ref<ObjectEvent> CareCompleted() {
    return ObjectEvent::Named("OnCareCompleted");
}
/// `CareStatusReport`.
inline Ref<ObjectEvent> CareStatusChange() {
    return ObjectEvent::Named("OnCareStatusChange");
}

/// `StatUpgrade`.
inline Ref<ObjectEvent> StatUpgraded() {
    return ObjectEvent::Named("OnStatUpgrade");
}
/// `CharacterType`.
inline Ref<ObjectEvent> AddCharacter() {
    return ObjectEvent::Named("OnAddCharacter");
}

/// `AreaUpgradeChoice`.
inline Ref<ObjectEvent> AreaUpgradeChosen() {
    return ObjectEvent::Named("OnAreaUpgrade");
}
/// `AreaUpgradePreview`.
inline Ref<ObjectEvent> AreaUpgradePreviewed() {
    return ObjectEvent::Named("OnAreaUpgradePreview");
}
/// `Ref<ImprovableArea>`.
inline Ref<ObjectEvent> AreaUpgradePutOff() {
    return ObjectEvent::Named("OnAreaUpgradePopUpDisable");
}

} // namespace SalonChannels

} // namespace Game::Orchidia
