/*
 * Turns transforms and searches their hierarchy. The computed rotations come from the difference
 * of two positions, whose order decides between facing the target and facing away. The search for
 * several children runs the single search once for each direct child.
 */
#include "framework/extensions/transform_extensions.h"

namespace VeskStudio::TransformExtensions {

void LookAt(Transform& self, Target target) {
    self.LookAt(target.position);
}

Quat GetLookAtRotation(const Transform& self, Target target) {
    return LookRotation(target.position - self.Position());
}

void LookAwayFrom(Transform& self, Target target) {
    self.SetRotation(GetLookAwayFromRotation(self, target));
}

Quat GetLookAwayFromRotation(const Transform& self, Target target) {
    return LookRotation(self.Position() - target.position);
}

Ref<Transform> FindDeepComponentInChildren(Transform& aParent, std::string_view aName) {
    std::vector<Transform*> queue{&aParent};
    // Breadth first, so a match among the children wins over one among the grandchildren. The loop
    // goes by index because the insertion below may move the queue's storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Transform& candidate = *queue[next];
        if (candidate.GetObject().Name() == aName) {
            return candidate;
        }
        queue.insert(queue.end(), candidate.Children().begin(), candidate.Children().end());
    }
    return {};
}

std::vector<Ref<Transform>> FindDeepComponentsInChildren(const Transform& parent, std::string_view childName) {
    std::vector<Ref<Transform>> all;
    for (Transform* child : parent.Children()) {
        // Each child can itself match, and adds one result at most; `parent` is not tested.
        if (const auto found = FindDeepComponentInChildren(*child, childName)) {
            all.push_back(found);
        }
    }
    return all;
}

std::vector<Ref<Transform>> GetChildren(const Transform& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

} // namespace VeskStudio::TransformExtensions
