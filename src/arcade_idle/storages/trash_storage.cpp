#include "arcade_idle/storages/trash_storage.h"

#include "engine/tween/tweens.h"

namespace VeskStudio::ArcadeIdleSystem {
namespace {

constexpr float kDestroySeconds = 3;
/// How long an item that has landed takes up its place.
constexpr float kDigestSeconds = 2.5f;

} // namespace

Routine TrashStorage::AddItem(Ref<ResourceItem> item, float duration, ProduceMethod produceMethod) {
    const Ref self = this;
    item->GetObject().DestroyAfter(kDestroySeconds);
    // Not a tween of the transform, which the flight would stop.
    Transform& body = item->GetTransform();
    TweenTo(
        item, [&body] { return body.LocalScale(); }, [&body](Vec3 scale) { body.SetLocalScale(scale); }, kZero,
        duration)
        .With(Ease::InCirc);

    co_await InputStorage::AddItem(item, duration, produceMethod);
    co_await Seconds(kDigestSeconds);
    if (self) {
        std::erase(items, item);
        CheckState();
    }
}

} // namespace VeskStudio::ArcadeIdleSystem
