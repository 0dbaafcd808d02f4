/*
 * Both functions walk from an object up to the root and combine the groups on the way: alphas
 * multiply, so 0.5 inside 0.5 gives 0.25, and a single locked group is enough to forbid
 * interaction.
 */
#include "engine/ui/canvas_group.h"

namespace Engine {

float GroupAlpha(const Object& object) {
    const Ref<CanvasGroup> group = Running<CanvasGroup>(object);
    const Ref<Transform> parent = object.GetTransform().Parent();
    return (group ? group->alpha : 1) * (parent ? GroupAlpha(parent->GetObject()) : 1);
}

bool GroupsAllowInteraction(const Object& object) {
    const Ref<CanvasGroup> group = Running<CanvasGroup>(object);
    const Ref<Transform> parent = object.GetTransform().Parent();
    return (!group || group->interactable) && (!parent || GroupsAllowInteraction(parent->GetObject()));
}

} // namespace Engine
