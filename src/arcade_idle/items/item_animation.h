#pragma once

#include <functional>
#include <vector>

#include "arcade_idle/prelude.h"
#include "engine/tween/tween.h"

namespace Engine {
class ParticleSystem;
}

namespace VeskStudio::ArcadeIdleSystem {

class ResourceItem;

/// How an item gets to its place.
enum class ProduceMethod { InPlace, JumpOut, LocalMove, Custom };

/// How an object of a building appears.
enum class OpenerMethod { ScaleUp, ScaleUpDown, ScaleUpAtY, TransformUpRotate, Custom };

using Objects = std::vector<Ref<Object>>;

/// The movements that items and buildings share. Completion callbacks may be empty.
namespace ItemAnimation {

/// Stops whatever moves the item, and takes it to `localPosition`. With `autoRotate` it also straightens on the way.
Tween ApplyProduceMethod(Ref<ResourceItem> item, Vec3 localPosition, float duration, ProduceMethod produceMethod,
                         bool autoRotate = false);

/// Activates the objects. When `animated`, the inactive ones open, and `onComplete` comes when the last in the list
/// has, or at once when there is none; otherwise it never comes.
/// The particle and the jump objects are those of `TransformUpRotate`, and show when an object lands.
void ShowObjects(bool animated, bool canRandomizeDuration, float showItemDuration,
                 const std::function<void()>& onComplete, OpenerMethod openerMethod,
                 Ref<ParticleSystem> dirtyPoofParticle, const Objects& transformJumpObjects, const Objects& objects);

/// Deactivates the objects. When `animated` they first shrink and sink, and are left at that scale and height;
/// `onComplete` then comes with the last in the list, and so never for an empty one.
void HideObjects(bool animated, bool canRandomizeDuration, float hideItemDuration,
                 const std::function<void()>& onComplete, const Objects& objects);

} // namespace ItemAnimation

} // namespace VeskStudio::ArcadeIdleSystem
