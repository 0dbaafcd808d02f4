#pragma once

#include <vector>

#include "arcade_idle/buildings/building.h"
#include "arcade_idle/buildings/machine_slot.h"

namespace Game {
class AudioSourceController;
}

namespace VeskStudio::ArcadeIdleSystem {

class InputStorage;
class OutputStorage;

/// A conveyor that carries items from its input storage to its output storage, and changes them on the way.
/// It takes an item only when its next slot is free and the output storage will have room for it.
/// The scene sets the storages' currencies and capacities.
class TileMachine final : public Building {
public:
    /// The belt, whose texture scrolls while it works. Optional, as are the animator and the sound.
    Ref<Renderer> tileRenderer;
    Ref<Animator> machineAnimator;
    Ref<Game::AudioSourceController> audioSourceController;
    /// Texture lengths per second.
    float tileOffsetSpeed = 0;
    float itemMoveSpeed = 1.25f;
    /// Seconds between two items.
    float itemPullInterval = 0.75f;
    Template<ResourceItem> yieldResourceItem;
    Ref<InputStorage> inputStorage;
    Ref<OutputStorage> outputStorage;
    Signal<Ref<ResourceItem>> onItemCrafted;
    /// What waits in the input storage at first. The storage takes the list over.
    std::vector<Ref<ResourceItem>> items;
    /// The carriers, used in turn.
    std::vector<Ref<MachineSlot>> slots;

    /// Whether items are on the belt.
    bool IsWorking() const { return _itemCount > 0; }

    /// Destroys `oldObject`, and makes an item of the yield on `parent`.
    Ref<ResourceItem> GenerateItem(Object& oldObject, Ref<Transform> parent) const;
    /// Sets the animator's trigger "Anim".
    void AnimateMachine() const;
    /// An item has left the belt.
    void DecreaseItemCount();
    /// The same for one that was dropped into the output storage.
    void CountDrop();
    /// Starts the count of drops over once it has reached the output storage's capacity.
    void ResetIndex();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void EnableSound(bool isEnabled) const;
    void ScrollBelt();
    bool CanPull() const;
    void Pull();

    std::size_t _currentIndex = 0;
    int _itemCount = 0;
    int _slotIndex = 0;
    float _tempTime = 0;
    float _offset = 0;
};

} // namespace VeskStudio::ArcadeIdleSystem
