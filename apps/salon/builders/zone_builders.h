#pragma once

#include "engine/graphics/sprite.h"
#include "salon/zones/storage_zone.h"
#include "salon/zones/work_zone.h"

namespace Game::Orchidia {

// Each function adds one zone, with its marking, its trigger and its wiring, at a point in the parent's space.

class ImprovableArea;

/// The four zones of a `ZoneController`, all hidden at first. `icon` shows what is for sale.
Object& AddLockZone(Object& parent, Vec3 at);
/// Also an `InfoZone`.
Object& AddReachLevelZone(ImprovableArea& area, Vec3 at, Vec3 tagOffset, const Sprite& icon);
Object& AddPaymentZone(ImprovableArea& area, Vec3 at, Vec3 tagOffset, const Sprite& icon);
Object& AddUpgradeZone(ImprovableArea& area, Vec3 at);

/// Hidden at first. A player who stops in it is drawn to its middle, turned to `yaw` and put to work at the
/// `IWorkArea` on `workAreaObject`.
Ref<WorkZone> AddWorkZone(Object& parent, Object& workAreaObject, Vec3 at, float yaw);

/// For the player and the workers. `color` and `icon` tell the storages apart.
Ref<StorageZone> AddStorageZone(Object& parent, Ref<Storage> storage, Vec3 at, Color color, const Sprite& icon);

} // namespace Game::Orchidia
