#pragma once

#include <string_view>
#include <vector>

#include "framework/prelude.h"

namespace VeskStudio::TransformExtensions {

/// Where to look: a position, a transform or an object.
struct Target {
    Target(Vec3 point) : position(point) {}
    Target(const Transform& transform) : position(transform.Position()) {}
    Target(const Object& object) : Target(object.GetTransform()) {}

    Vec3 position;
};

void LookAt(Transform& self, Target target);
Quat GetLookAtRotation(const Transform& self, Target target);
void LookAwayFrom(Transform& self, Target target);
Quat GetLookAwayFromRotation(const Transform& self, Target target);

/// The shallowest transform of that name, from `aParent` itself down; empty when there is none.
Ref<Transform> FindDeepComponentInChildren(Transform& aParent, std::string_view aName);
/// What that search finds in each direct child.
std::vector<Ref<Transform>> FindDeepComponentsInChildren(const Transform& parent, std::string_view childName);
/// A copy of the list of direct children.
std::vector<Ref<Transform>> GetChildren(const Transform& parent);

} // namespace VeskStudio::TransformExtensions
