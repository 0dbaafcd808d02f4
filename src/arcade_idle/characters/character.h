#pragma once

#include <memory>
#include <vector>

#include "arcade_idle/prelude.h"
#include "engine/audio/audio_source.h"

namespace Engine {
class AudioEffect;
class FeedbackPlayer;
} // namespace Engine

namespace VeskStudio::ArcadeIdleSystem {

class CharacterAnimator;
class CharacterItem;
class CharacterPersistData;
class IdleStack;
class ResourceItem;

enum class CharacterType { Player, AI, Customer };

/// What a body and its stacks need of the brain.
class ICharacterProps {
public:
    virtual ~ICharacterProps() = default;

    virtual Ref<CharacterItem> GetCharacterItem() const = 0;
    virtual Ref<CharacterAnimator> GetCharacterAnimator() = 0;
    virtual Ref<IdleStack> Stacker() = 0;
    /// Null until the brain has started.
    virtual std::shared_ptr<CharacterPersistData> PersistData() const = 0;
    virtual void SetPersistData(std::shared_ptr<CharacterPersistData> record) = 0;
};

/// The body of a character: it tells zones who stands in them and for how long, and picks up loose items.
/// Its object also has the collider, the rigid body and the brain.
class Character final : public Component {
public:
    CharacterType characterType = CharacterType::Player;
    /// Takes what it picks up. Without one it picks up nothing.
    Ref<IdleStack> moneyStacker;
    /// Played for each item that goes on or off a stack. Optional.
    Ref<FeedbackPlayer> feedbacks;
    /// The pitch of that sound for an empty stack, and for a full one.
    float minPitch = 0.5f;
    float maxPitch = 3;
    /// When unset, the first among the children.
    Ref<AudioSource> audioSource;
    std::vector<AudioClip> clips;
    /// Kept up to date for as long as it touches a trigger.
    bool isCharacterStopped = false;

    Ref<ICharacterProps> CharacterPropsProps();
    /// Whether it has stood still in a zone for the game's wait time.
    bool IsZoneWaitCompleted() const { return _isZoneWaitCompleted; }

    /// Gives the brain its record from the inventory, if there is one.
    void InitCharacterPersistData();
    void PlayFeedbacks(int itemCount, int collectCapacity) const;
    /// These go round `clips`.
    void NextClip() { StepClip(1); }
    void PreviousClip() { StepClip(-1); }

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void RestartWait();
    void PickUp(Ref<ResourceItem> item) const;
    void StepClip(int step);

    Ref<ICharacterProps> _characterPropsProps;
    float _timer = 0;
    int _index = 0;
    bool _isZoneWaitCompleted = false;
};

} // namespace VeskStudio::ArcadeIdleSystem
