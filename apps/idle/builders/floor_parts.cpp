/*
 * Puts collision boxes, trigger patches and painted marks on the floor for the other builders, and
 * lays out the slots of a storage. Blockers and zones share one height, so callers give sizes in x
 * and z only. Equip ties the parts together: it turns a Heap into slots, then adds a stand whose
 * zone becomes the storage's trigger.
 */
#include "apps/idle/builders/floor_parts.h"

#include "apps/common/theme/theme.h"
#include "arcade_idle/tags.h"
#include "engine/ui/layout/region.h"
#include "engine/ui/ui.h"

namespace Game::Farm {

using namespace Theme;

namespace {

constexpr float kTallness = 2;
constexpr float kMarkHeight = 0.02f;
constexpr Vec2 kStandSize{1.4f, 1};
constexpr float kStandDistance = 1;

} // namespace

void AddBlocker(Object& parent, Vec2 size, Vec3 at) {
    parent.AddChild("Blocker", {.at = at + kUp * (kTallness / 2)})
        .AddComponent<BoxCollider>(Vec3{size.x, kTallness, size.y});
}

Ref<Collider> MakeZone(Object& object, Vec2 size) {
    object.tag = ArcadeIdleSystem::Tags::kZone;
    // The box is centred on the given offset, so kUp lifts it by half of kTallness to rest on the
    // floor. With another kTallness this offset has to change too.
    const auto reach = object.AddComponent<BoxCollider>(Vec3{size.x, kTallness, size.y}, kUp);
    reach->SetTrigger(true);
    return reach;
}

Object& AddFloorMark(Object& parent, Vec2 size, Color color) {
    Object& face =
        AddWorldCanvas(parent, "Mark", size / kWorldCanvasUnit, {.at = kUp * kMarkHeight, .turn = {90, 0, 0}})
            ->GetObject();
    AddShape(face, "Frame", Region::Fill(), kWhite, 30);
    AddShape(face, "Paint", Region::Fill(7), color, 24);
    return face;
}

Ref<WaitZone> AddWaitSpot(Object& parent, const Placement& placement, const Sprite& icon) {
    const auto zone = parent.Add<WaitZone>("WaitSpot", placement);
    zone->actionStartDuration = 0.5f;
    MakeZone(zone->GetObject(), Vec2{0.9f});
    Object& face = AddWorldCanvas(zone->GetObject(), "Mark", Vec2{135}, {.at = kUp * kMarkHeight, .turn = {90, 0, 0}})
                       ->GetObject();
    zone->zoneUI.fillBarImage = AddRing(face, "Wait", Region::Fill(), kGreen).fill;
    AddImage(face, "Icon", Region::Fill(30), icon);
    return zone;
}

Vec3 Heap::PlaceOf(int index) const {
    // The index runs along x, then z, then up. With 4 columns and 2 rows, index 13 gives the cell
    // {1, 1, 1}, and the middle {1.5, 0, 0.5} makes that {-0.5, 1, 0.5} steps from `at`. Neither
    // columns nor rows may be zero.
    const Vec3 cell{index % columns, index / (columns * rows), index / columns % rows};
    const Vec3 middle = Vec3{columns - 1, 0, rows - 1} / 2.f;
    return at + (cell - middle) * (itemSize + Vec3{0.04f, 0, 0.04f});
}

void Equip(Storage& storage, Ref<Currency> currency, int capacity, const Heap& heap, Color mark) {
    Object& root = storage.GetObject();
    storage.currencies = {currency};
    storage.capacity = capacity;
    for (int i = 0; i < capacity; ++i) {
        // A storage lifts each item by its index, which the slot takes back.
        const Vec3 lift = kUp * (heap.itemSize.y * static_cast<float>(i));
        storage.slots.push_back(root.AddChild("Slot", {.at = heap.PlaceOf(i) - lift}).GetTransform());
    }
    Object& stand = root.AddChild("Stand", {.at = -kForward * kStandDistance});
    storage.trigger = MakeZone(stand, kStandSize);
    AddImage(AddFloorMark(stand, kStandSize, mark), "Icon", Region::Fill(12), currency->icon);
}

} // namespace Game::Farm
