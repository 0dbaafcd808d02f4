#pragma once

#include <vector>

#include "engine/physics/detail/shape_index.h"

namespace Engine::Detail {

/// Keeps track of which shapes are in which triggers, and makes the calls. Only shapes that have changed are tested,
/// and only pairs in which somebody hears `OnTriggerStay` are looked at again.
class TriggerPairs {
public:
    explicit TriggerPairs(ShapeIndex& index) : _index(index) {}

    void MarkUntested(Shape& shape);
    /// Ends the shape's pairs without a call.
    void Remove(Shape& shape);
    /// Makes one step's calls: exits, then enters, then stays for the pairs that were there before.
    void Step();

private:
    struct Pair {
        Shape* first;
        Shape* second;
        bool operator==(const Pair&) const = default;
    };
    struct Call {
        Hook hook;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    static Pair PairOf(Shape& a, Shape& b);
    void Test(Shape& shape);
    void Queue(Hook hook, Pair pair);

    ShapeIndex& _index;
    std::vector<Shape*> _untested;
    std::vector<Shape*> _overlapping;
    std::vector<Pair> _entered;
    std::vector<Pair> _staying;
    std::vector<Call> _calls;
};

} // namespace Engine::Detail
