#pragma once

#include "arcade_idle/items/item_animation.h"

namespace VeskStudio::ArcadeIdleSystem {

/// Opens and closes the objects of the building on its object, at that building's pace.
class BaseOpener : public Component {
public:
    float showItemDuration = 0.25f;
    /// Takes its place for `OpenerMethod::TransformUpRotate`.
    float showItemDurationJumpObject = 0.25f;
    /// Whether each object waits a random moment first.
    bool canRandomizeDuration = true;
    /// Ends each animated `ShowObjects`.
    Signal<> onFinishOpenings;

    virtual void ShowObjects(bool animated, OpenerMethod openerMethod, Ref<ParticleSystem> particle,
                             const Objects& jumpObjects, const Objects& objects);
    virtual void HideObjects(bool animated, const Objects& objects);

protected:
    BaseOpener() = default;
};

/// The opener of every building that has no other.
class DefaultOpener final : public BaseOpener {};

} // namespace VeskStudio::ArcadeIdleSystem
