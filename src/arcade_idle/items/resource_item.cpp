#include "arcade_idle/items/resource_item.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/managers/feedback_manager.h"
#include "framework/pooling/object_pools.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kVanishHaptic = 0.1f;

} // namespace

Vec3 ResourceItem::SizeOf(const Template<>& itemTemplate) {
    const auto item = itemTemplate ? itemTemplate.Prototype()->GetComponent<ResourceItem>() : nullptr;
    if (!item) {
        return kZero;
    }
    item->CalculateItemSize();
    return item->itemSize;
}

void ResourceItem::OnCreate() {
    _scale = GetTransform().LocalScale();
    _localPosition = GetTransform().LocalPosition();
    _localRotation = GetTransform().LocalRotation();
    if (model) {
        _color = model->SharedMaterial().color;
    }
    // By its start a new item may already be tilted, or growing from nothing.
    CalculateItemSize();
}

void ResourceItem::OnEnable() {
    // Shown again with what holds it, it still lies where it lay and is still held: anything else would let a
    // character pick up what a storage or a stack still counts as its own.
    if (const Ref heldBy = std::exchange(_hiddenWith, nullptr); heldBy && heldBy == GetTransform().Parent()) {
        return;
    }
    GetTransform().SetLocalScale(FreshLocalScale());
    GetTransform().SetLocalPosition(_localPosition);
    GetTransform().SetLocalRotation(_localRotation);
    SetModelPropertyBlockColor(1);
    SetCurrentState(State::Idle);
}

void ResourceItem::OnDisable() {
    KillTweens(GetTransform());
    _hiddenWith = GetObject().IsActiveSelf() ? GetTransform().Parent() : nullptr;
}

Vec3 ResourceItem::FreshLocalScale() const {
    if (!useStaticScale) {
        return _scale;
    }
    const auto parent = GetTransform().Parent();
    const Vec3 inherited = parent ? parent->WorldScale() : kOne;
    return inherited.x * inherited.y * inherited.z != 0 ? staticScale / inherited : staticScale;
}

void ResourceItem::CalculateItemSize() {
    if (!useCustomItemSize && model) {
        itemSize = model->WorldBounds().Size();
    }
}

void ResourceItem::SetModelPropertyBlockColor(float alpha) const {
    if (model) {
        model->properties.baseColor = _color.WithAlpha(alpha);
    }
}

void ResourceItem::SetColliderTrigger(bool isTrigger) const {
    modelCollider->SetTrigger(isTrigger);
}

void ResourceItem::Destroy(float duration) {
    ScaleTo(GetTransform(), kZero, duration).With(Ease::InBack).Then(this, [this, duration] {
        FeedbackManager::Instance()->GenerateHaptic(kVanishHaptic, kVanishHaptic);
        ObjectPools::DestroyObject(GetObject(), duration, true);
    });
}

} // namespace VeskStudio::ArcadeIdleSystem
