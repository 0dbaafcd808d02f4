#pragma once

#include "apps/common/sound/track.h"
#include "apps/idle/prelude.h"
#include "arcade_idle/items/idle_item.h"
#include "arcade_idle/storages/storage.h"
#include "arcade_idle/zones/wait_zone.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace Game::Farm {

/// A piece of floor in x and z that nobody walks through.
void AddBlocker(Object& parent, Vec2 size, Vec3 at = kZero);

/// Makes the object notice the characters who step on a patch of floor around it.
Ref<Collider> MakeZone(Object& object, Vec2 size);

/// Paints a rounded patch with a frame on the floor, and returns its face to draw on.
Object& AddFloorMark(Object& parent, Vec2 size, Color color);

/// A round spot that shows the wait of whoever stands on it.
Ref<WaitZone> AddWaitSpot(Object& parent, const Placement& placement, const Sprite& icon);

/// How the items of a storage lie.
struct Heap {
    /// The middle of the lowest layer.
    Vec3 at;
    int columns = 1;
    int rows = 1;
    Vec3 itemSize;

    Vec3 PlaceOf(int index) const;
};

/// Gives the storage a slot for each item, and a marked place in front where characters stand.
void Equip(Storage& storage, Ref<Currency> currency, int capacity, const Heap& heap, Color mark);

} // namespace Game::Farm
