/*
 * Turns overlaps between shapes into trigger enter, stay and exit calls. Shapes marked untested
 * are compared on the next step with the neighbours that the index finds, and the result is set
 * against their sorted touching lists, which both partners of a pair keep in agreement. Calls are
 * queued first and made last, because the hooks run game code that may remove shapes.
 */
#include "engine/physics/detail/trigger_pairs.h"

#include <algorithm>

#include "engine/physics/detail/body.h"
#include "engine/physics/detail/geometry.h"

namespace Engine::Detail {
namespace {

bool Holds(const std::vector<Shape*>& sorted, Shape* shape) {
    return std::binary_search(sorted.begin(), sorted.end(), shape, BySerial());
}

// A hook counts as heard on the collider's own object or on that of its body, the same two places
// that `Tell` sends to.
bool Hears(const Shape& shape, Hook hook) {
    return shape.collider.GetObject().Hears(hook) || (shape.body && shape.body->Owner().GetObject().Hears(hook));
}

void Tell(Collider& collider, Hook hook, Collider& other) {
    Object& object = collider.GetObject();
    const Ref<RigidBody> body = collider.Body();
    object.SendTrigger(hook, other);
    // With collider and body on one object, a second send would deliver the hook twice.
    if (body && &body->GetObject() != &object) {
        body->GetObject().SendTrigger(hook, other);
    }
}

} // namespace

void TriggerPairs::MarkUntested(Shape& shape) {
    if (!std::exchange(shape.untested, true)) {
        _untested.push_back(&shape);
    }
}

void TriggerPairs::Remove(Shape& shape) {
    if (shape.untested) {
        std::erase(_untested, &shape);
    }
    // The touching lists hold raw pointers, so the partners must forget the shape before it ends.
    for (Shape* other : shape.touching) {
        std::erase(other->touching, &shape);
    }
    std::erase_if(_staying, [&](Pair pair) { return pair.first == &shape || pair.second == &shape; });
}

void TriggerPairs::Step() {
    for (Shape* shape : _untested) {
        shape->untested = false;
        Test(*shape);
    }
    _untested.clear();

    for (const Pair pair : _entered) {
        Queue(Hook::TriggerEnter, pair);
    }
    for (const Pair pair : _staying) {
        Queue(Hook::TriggerStay, pair);
    }
    // Added after the stays are queued, so a pair that enters in this step gets its first stay in
    // the next.
    for (const Pair pair : _entered) {
        if (Hears(*pair.first, Hook::TriggerStay) || Hears(*pair.second, Hook::TriggerStay)) {
            _staying.push_back(pair);
        }
    }
    _entered.clear();

    // From here on the game runs, and may end any shape.
    for (const Call& call : _calls) {
        Collider* first = call.first.Get();
        Collider* second = call.second.Get();
        if (first && second && first->IsActiveAndEnabled() && second->IsActiveAndEnabled()) {
            Tell(*first, call.hook, *second);
            // The first call may have ended either collider, so both handles are read again.
            if (call.first && call.second) {
                Tell(*second, call.hook, *first);
            }
        }
    }
    _calls.clear();
}

TriggerPairs::Pair TriggerPairs::PairOf(Shape& a, Shape& b) {
    return a.serial < b.serial ? Pair{&a, &b} : Pair{&b, &a};
}

void TriggerPairs::Test(Shape& shape) {
    _overlapping.clear();
    for (Shape* other : _index.Near(shape, 0, ShapeIndex::Wanted::TriggerPartners)) {
        // Both sides of a pair must get the same answer, down to the rounding.
        const Pair pair = PairOf(shape, *other);
        // Comparing bodies also rules out the shape itself and pairs in which neither has a body.
        if (other->body != shape.body && Overlap(pair.first->volume, pair.second->volume)) {
            _overlapping.push_back(other);
        }
    }
    for (Shape* other : shape.touching) {
        // The binary search needs `_overlapping` in serial order, so `Near` must deliver shapes in
        // that order.
        if (!Holds(_overlapping, other)) {
            std::erase(other->touching, &shape);
            std::erase(_staying, PairOf(shape, *other));
            Queue(Hook::TriggerExit, PairOf(shape, *other));
        }
    }
    for (Shape* other : _overlapping) {
        if (!Holds(shape.touching, other)) {
            // Entering the shape in the partner's list at once keeps the pair from being reported
            // again when the partner is tested in the same step.
            auto& theirs = other->touching;
            theirs.insert(std::lower_bound(theirs.begin(), theirs.end(), &shape, BySerial()), &shape);
            _entered.push_back(PairOf(shape, *other));
        }
    }
    shape.touching = _overlapping;
}

void TriggerPairs::Queue(Hook hook, Pair pair) {
    if (Hears(*pair.first, hook) || Hears(*pair.second, hook)) {
        _calls.push_back({hook, pair.first->collider, pair.second->collider});
    }
}

} // namespace Engine::Detail
