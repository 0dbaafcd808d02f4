/*
 * Measures how long a character has stood still in a zone, and passes loose items that it touches
 * to its stack. The trigger callbacks drive both: the animator's magnitude decides whether the
 * wait goes on or starts over, and leaving a zone clears it. The class also links the brain to its
 * saved record and sets the pitch of the stacking sound.
 */
#include "arcade_idle/characters/character.h"

#include <cmath>

#include "arcade_idle/characters/character_animator.h"
#include "arcade_idle/dwell.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/stacks/idle_stack.h"
#include "arcade_idle/tags.h"
#include "engine/feedback/effects.h"
#include "framework/extensions/number_extensions.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/feedback_player_extensions.h"
#include "framework/settings/game_settings.h"
#include "game_shell/ui/menu_manager.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

/// The most "Magnitude" that still counts as standing.
constexpr float kStoppedMagnitude = 0.02f;
constexpr float kPickUpHaptic = 0.1f;

} // namespace

void Character::OnCreate() {
    if (!audioSource) {
        audioSource = GetComponentInChildren<AudioSource>();
    }
}

void Character::OnStart() {
    // Asks only for a menu that already exists, so a scene without one skips the money text.
    if (const auto menu = Game::MenuManager::ExistingInstance()) {
        menu->SetMoneyText(IdleInventory::TotalMoney());
    }
}

Ref<ICharacterProps> Character::CharacterPropsProps() {
    if (!_characterPropsProps) {
        _characterPropsProps = GetComponent<ICharacterProps>();
    }
    return _characterPropsProps;
}

void Character::InitCharacterPersistData() {
    const auto brain = CharacterPropsProps();
    // Without a record in the inventory, the brain keeps what it has.
    if (auto record = IdleInventory::GetCharacterData(brain->GetCharacterItem())) {
        brain->SetPersistData(std::move(record));
    }
}

void Character::OnTriggerStay(Collider& other) {
    const float magnitude =
        CharacterPropsProps()->GetCharacterAnimator()->GetFloat(CharacterAnimationParams::Magnitude);
    isCharacterStopped = std::abs(magnitude) <= kStoppedMagnitude;

    // Moving clears the wait whatever trigger is touched, but only a zone lets it grow. A short
    // step therefore costs all the time gathered so far.
    if (!isCharacterStopped) {
        RestartWait();
    } else if (!_isZoneWaitCompleted && Tags::Has(other, Tags::kZone)) {
        _timer += Time::Delta();
        _isZoneWaitCompleted = HasReached(_timer, GameSettings::Current().characterZoneWaitDuration);
    }

    if (Tags::Has(other, Tags::kResourceItem)) {
        PickUp(other.GetComponentInParent<ResourceItem>());
    }
}

void Character::OnTriggerExit(Collider& other) {
    // Leaving other triggers, such as an item just picked up, must not interrupt the wait in a
    // zone.
    if (Tags::Has(other, Tags::kZone)) {
        RestartWait();
    }
}

void Character::RestartWait() {
    _timer = 0;
    _isZoneWaitCompleted = false;
}

void Character::PickUp(Ref<ResourceItem> item) const {
    const bool isLoose = item && item->pickable && item->CurrentState() != ResourceItem::State::Collected;
    // The order of the tests matters: `AddOneItem` does the picking up, for characters of any
    // type, and the type is tested after it just to limit the haptic to the player.
    if (isLoose && moneyStacker && moneyStacker->AddOneItem(item) && characterType == CharacterType::Player) {
        FeedbackManager::Instance()->GenerateHaptic(kPickUpHaptic, kPickUpHaptic);
    }
}

void Character::PlayFeedbacks(int itemCount, int collectCapacity) const {
    if (!feedbacks) {
        return;
    }
    if (AudioEffect* sound = feedbacks->Find<AudioEffect>()) {
        // At least 1, so that the range for the pitch is never empty. With a capacity of 10, no
        // items give `minPitch` and 10 give `maxPitch`.
        const auto capacity = static_cast<float>(std::max(collectCapacity, 1));
        sound->minPitch = NumberExtensions::Remap(static_cast<float>(itemCount), 0.f, capacity, minPitch, maxPitch);
        // Equal limits leave the effect a single pitch to play.
        sound->maxPitch = sound->minPitch;
    }
    FeedbackPlayerExtensions::PlayFeedbacksHapticEnabled(*feedbacks);
}

void Character::StepClip(int step) {
    if (const int count = static_cast<int>(clips.size()); count > 0) {
        // Adding `count` keeps the remainder from going negative: with 3 clips, a step of -1 from
        // index 0 gives (0 - 1 + 3) % 3 = 2, the last clip.
        _index = (_index + step + count) % count;
        audioSource->clip = clips[_index];
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
