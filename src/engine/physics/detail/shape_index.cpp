/*
 * Files shapes in one bounding-box tree per filter and searches only the trees whose filter suits
 * the seeker. `Place` and `Remove` keep a shape's leaf in step with its volume and filter, while
 * `Near` and `Along` gather candidates into one shared list, which each search clears. They
 * compare boxes only, so exact tests are left to the caller.
 */
#include "engine/physics/detail/shape_index.h"

#include <algorithm>

#include "engine/physics/detail/bullet_math.h"

namespace Engine::Detail {
namespace {

/// A moving shape is filed with this much room around it, so that it need not be filed again at every step.
constexpr float kSlack = 0.2f;

btDbvtVolume BoxAround(const Volume& volume, float margin = 0) {
    return btDbvtVolume::FromCE(ToBullet(volume.center), ToBullet(volume.WorldExtents() + margin));
}

struct Collector final : btDbvt::ICollide {
    explicit Collector(std::vector<Shape*>& found) : found(found) { found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Shape*>(leaf->data)); }

    std::vector<Shape*>& found;
};

} // namespace

void ShapeIndex::Place(Shape& shape, const Volume& volume, const Filter& filter) {
    // Must run before the new filter is stored, because `Remove` finds the tree by the old one. A
    // void volume then stays without a leaf.
    if (filter != shape.filter || volume.IsVoid() || !volume.HasFormOf(shape.volume)) {
        Remove(shape);
    }
    shape.volume = volume;
    shape.filter = filter;
    if (volume.IsVoid()) {
        return;
    }
    btDbvt& tree = TreeFor(filter);
    btDbvtVolume box = BoxAround(volume);
    if (shape.leaf == nullptr) {
        shape.leaf = tree.insert(box, &shape);
        tree.optimizeIncremental(1);
    } else {
        // Does nothing while the new box still fits in the filed one; otherwise the box is filed
        // again with the slack added.
        tree.update(shape.leaf, box, kSlack);
    }
}

void ShapeIndex::Remove(Shape& shape) {
    if (shape.leaf != nullptr) {
        TreeFor(shape.filter).remove(shape.leaf);
        shape.leaf = nullptr;
    }
}

const std::vector<Shape*>& ShapeIndex::Near(const Shape& seeker, float margin, Wanted wanted) {
    Collector collector(_found);
    if (seeker.volume.IsVoid()) {
        return _found;
    }
    const btDbvtVolume box = BoxAround(seeker.volume, margin);
    for (const Group& group : _groups) {
        const bool involvesTrigger = group.filter.isTrigger || seeker.filter.isTrigger;
        // A pair with a trigger on either side belongs to the trigger search, any other to the
        // search for solids.
        if (involvesTrigger == (wanted == Wanted::TriggerPartners) && group.filter.Meets(seeker.filter)) {
            group.tree.collideTVNoStackAlloc(group.tree.m_root, box, _stack, collector);
        }
    }
    // Filed boxes may carry slack, so candidates are checked again with their true boxes: one
    // filed 0.2 too wide could otherwise turn up beyond the margin.
    std::erase_if(_found, [&](const Shape* shape) { return !Intersect(box, BoxAround(shape->volume)); });
    std::sort(_found.begin(), _found.end(), BySerial());
    return _found;
}

const std::vector<Shape*>& ShapeIndex::Along(Vec3 from, Vec3 to, LayerMask layers) {
    Collector collector(_found);
    for (const Group& group : _groups) {
        if ((layers & LayerBit(group.filter.layer)) != 0) {
            btDbvt::rayTest(group.tree.m_root, ToBullet(from), ToBullet(to), collector);
        }
    }
    std::sort(_found.begin(), _found.end(), BySerial());
    return _found;
}

btDbvt& ShapeIndex::TreeFor(const Filter& filter) {
    for (Group& group : _groups) {
        if (group.filter == filter) {
            return group.tree;
        }
    }
    // Groups are never dropped, so there is one tree for each distinct filter filed so far.
    _groups.emplace_back().filter = filter;
    return _groups.back().tree;
}

} // namespace Engine::Detail
