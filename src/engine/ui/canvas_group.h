#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Fades or locks its object and everything below it.
class CanvasGroup final : public Component {
public:
    /// Multiplies the alpha of every graphic. At 0 the group also lets all touches through.
    float alpha = 1;
    /// Off, the controls inside ignore touches, but still keep them from what lies behind.
    bool interactable = true;
};

/// Cuts its descendants off at the edges of its rectangle, for painting and for touches.
class RectClip final : public Widget {};

/// The product of the alphas of all the groups that the object is in.
float GroupAlpha(const Object& object);
bool GroupsAllowInteraction(const Object& object);

} // namespace Engine
