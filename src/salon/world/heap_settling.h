#pragma once

#include <limits>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

class HeapSettling;

/// The boxes that lie in heaps, one list for all heaps. It watches only the boxes that are still on their way, so that
/// the boxes that lie cost nothing however many there are.
class Heaps final : public Component {
public:
    std::vector<Ref<HeapSettling>> lying;
    std::vector<Ref<HeapSettling>> falling;

private:
    void OnPhysicsStep() override;
};

/// Lays a thrown box that has come to rest on the floor flat onto the heap where it fell: on the lowest layer where it
/// goes into no other, and beside the heap once that is `mostLayers` high. Boxes of a heap ignore one another, so this
/// keeps them apart at no cost while they fly.
///
/// A heap holds at most `mostInAHeap` boxes. A box that comes to rest on a full heap, or on one with no room left round
/// it, lies down nowhere: it is handed to `onJoinedFullHeap` with the box on top of that heap, which takes what it
/// carries. So a heap that is left to grow stays the size that it is full at, however many boxes are thrown onto it.
class HeapSettling final : public Component {
public:
    Ref<RigidBody> body;
    /// The scene's, unless set.
    Ref<Heaps> heaps;
    /// Of the box lying flat: x and z across, y its thickness.
    Vec3 size;
    int mostLayers = 5;
    /// Beyond the spots round a heap times `mostLayers`, it has no effect.
    int mostInAHeap = std::numeric_limits<int>::max();
    /// Carries the box on top of the full heap that this one came to rest on. Without a listener the box is laid on
    /// top of that heap.
    Signal<Ref<HeapSettling>> onJoinedFullHeap;

    /// Whether it lies in a heap now.
    bool IsSettled() const;
    /// Lays it onto its heap once it has come to rest. Answers whether it is done: settled, or no longer thrown.
    bool SettleIfResting();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Settle();

    bool _settled = false;
    /// Where it lies, or is on its way to.
    Vec3 _place;
    float _yaw = 0;
};

} // namespace Game::Orchidia
