/*
 * Builds the way of the oil: a truck area with its van and rack, the bin, and the supply of a
 * self-care machine. Bottles come from the van into the rack, are fetched at the zone in front of
 * it, and end in a chute at a machine or at the bin. Rack and chutes are all Storage components,
 * told apart by their direction, their capacity and whether they remove what they take. Events on
 * the area and the chutes drive the deliveries, the upgraded meshes and the reaction to each
 * bottle.
 */
#include "apps/salon/builders/supply_builders.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/portrait.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/markings.h"
#include "apps/salon/builders/upgraded_mesh.h"
#include "apps/salon/builders/zone_builders.h"
#include "apps/salon/models/supplies.h"

namespace Game::Orchidia {
namespace {

// Shared by the payment spot and the zone of the rack, so a change moves both.
constexpr Vec3 kInFront{0, 0, -1.3f};
/// The van brings the rack up to this many bottles, each an object of its own.
constexpr int kMostBottles = 100;
constexpr Vec3 kBinSize{0.8f, 1, 0.8f};

/// One for each app, since making the picture takes a moment.
struct OilIcon {
    Sprite sprite = Portrait(OilBottle, {.size = 128, .pitch = 12, .outline = 5});
};

const Sprite& OilSprite() {
    return App::Current().Get<OilIcon>().sprite;
}

// Watches one mesh of the area. The fields are filled before the event is connected, so that
// Refresh finds them set. The rack and the van each get a swap of their own, and one upgrade
// reaches both.
void SwapOnUpgrade(TruckArea& area, Ref<MeshRenderer> model, MeshPtr upgraded) {
    const auto swap = model->GetObject().AddComponent<UpgradedMesh>();
    swap->area = area;
    swap->model = model;
    swap->upgraded = std::move(upgraded);
    area.onUpgradeArea.Connect(swap, &UpgradedMesh::Refresh);
}

Ref<Storage> AddOilRack(Object& parent, TruckArea& area) {
    const auto rack = parent.Add<Storage>("OilRack");
    const OilRackModel model = AddOilRackModel(rack->GetObject());
    AddObstacle(rack->GetObject(), model.obstacle);
    SwapOnUpgrade(area, model.rack, MeshOf(OilRack, true));
    rack->transferDirection = TransferDirection::Collect;
    rack->alignmentType = AlignmentType::Grid;
    rack->objectsHolder = rack->GetObject().AddChild("Bottles").GetTransform();
    rack->caseList = model.slots;
    // Taken from the first slot, so the model must have at least one.
    rack->baseHeight = model.slots.front()->Position().y;
    // One bottle's height, so that each layer stands on the one below.
    rack->spacing = kOilBottleHeight;
    rack->stackDuration = 0.6f;
    rack->archHeight = 1.8f;
    return rack;
}

/// Takes items only to hand them on.
Ref<Storage> AddChute(Object& object, int capacity) {
    const auto chute = object.AddComponent<Storage>();
    // The direction is that of whoever stands in the zone: they collect from the rack, but release
    // into a chute.
    chute->transferDirection = TransferDirection::Release;
    chute->remove = true;
    chute->maxCapacity = capacity;
    return chute;
}

} // namespace

// The parsed lists and the JSON arrays are walked with the same index, so an error points at the
// very entry that is wrong. An empty list passes.
void TruckItem::Validate(const JsonReader& json) const {
    const JsonReader bottleTable = json.Member("bottleAmount");
    const JsonReader bottles = bottleTable.Member("valueList");
    for (std::size_t i = 0; i < bottleAmount.valueList.size(); ++i) {
        // Both ends are allowed: 1 and 100 pass, 0 and 101 do not.
        const float amount = bottleAmount.valueList[i].value;
        bottles.Item(i).Require(amount >= 1 && amount <= kMostBottles, "value",
                                fmt::format("1 to {} bottles", kMostBottles));
    }
    const JsonReader durationTable = json.Member("deliveryDuration");
    const JsonReader durations = durationTable.Member("valueList");
    for (std::size_t i = 0; i < deliveryDuration.valueList.size(); ++i) {
        // A duration of 0 is allowed and means no wait.
        durations.Item(i).Require(deliveryDuration.valueList[i].value >= 0, "value", "seconds, 0 or more");
    }
}

Ref<TruckArea> AddTruckArea(Object& parent, const TruckPlan& plan, const TruckItem& item) {
    const auto area = parent.Add<TruckArea>("TruckArea", {.at = plan.rack});
    Object& bought = BuildArea(
        *area, {.item = item.area, .icon = OilSprite(), .paymentSpot = kInFront, .upgradeSpot = plan.upgradeSpot});
    area->bottleAmountValue = item.bottleAmount;
    area->deliveryDurationValue = item.deliveryDuration;
    // Both handlers answer the purchase, while the one below answers upgrades.
    area->onUnlockArea.Connect(area, &TruckArea::LockedArea);
    area->onUnlockArea.Connect(area, &TruckArea::DeliverNow);
    area->onUpgradeArea.Connect(area, &TruckArea::UpdateTruck);

    // The area stands at the rack, so the rack's place is taken off again. With the rack at x = 2
    // and the stop at x = 6, the truck is put at x = 4 inside the area and so parks at 6.
    const auto truck = area->truck = bought.Add<Truck>("Truck", {.at = plan.stop - plan.rack});
    const TruckModel model = AddTruckModel(truck->GetObject(), plan.roadLength);
    SwapOnUpgrade(*area, model.van, MeshOf(Van, true));
    truck->truckArea = area;
    truck->truckAnimator = model.animator;
    truck->itemSpawnPoint = model.itemSpawnPoint;
    // A name, and a function that turns an empty object into a bottle.
    truck->resourceItemTemplate = {"Oil", [](Object& root) { root.AddComponent<MeshRenderer>(MeshOf(OilBottle)); }};
    // The rack must be assigned before the zone below is built, which is tied to it.
    truck->targetStorage = AddOilRack(bought, *area);
    truck->truckResourceItemPoint =
        AddStorageZone(bought, truck->targetStorage, kInFront, Theme::kYellow.lip, OilSprite())->GetTransform();
    return area;
}

Ref<Trash> AddTrash(Object& parent, Vec3 at) {
    Object& corner = parent.AddChild("Trash", {.at = at});
    // The box is centred at half its height, so it reaches from the floor at 0 up to 1.
    AddObstacle(corner, Bounds::Around(kUp * (kBinSize.y / 2), kBinSize));
    // The component sits on the bin's model and not on the corner, so its shaking leaves the
    // obstacle and the zone where they are.
    const auto trash = AddModel(corner, "Bin", MeshOf(TrashBin))->GetObject().AddComponent<Trash>();
    trash->animateDuration = 0.35f;
    trash->scaleStrength = 0.2f;
    trash->rotateStrength = 8;

    const auto chute = AddChute(corner, Storage::kUnlimited);
    // One event serves two ends: the bin reacts to the item, and the chute clears its list.
    chute->onRemoveItem.Connect(trash, &Trash::OnTrashItem);
    chute->onRemoveItem.Connect(chute, &Storage::ClearResourceItemList);
    trash->trashPoint =
        AddStorageZone(corner, chute, {0, 0, -1.1f}, Theme::kGreen.lip, Theme::Glyph("trash"))->GetTransform();
    return trash;
}

Ref<MachineStorage> AddMachineStorage(Object& parent, Vec3 zoneAt) {
    const auto supply = parent.Add<MachineStorage>("Supply", {.at = kUp * 0.6f});
    // A capacity of 1 keeps a carrier from unloading a whole stack into one machine.
    supply->storage = AddChute(supply->GetObject(), 1);
    supply->storage->onRemoveItem.Connect(supply, &MachineStorage::OnAddResourceItem);
    AddStorageZone(parent, supply->storage, zoneAt, Theme::kYellow.lip, OilSprite());

    // The sign hangs over the zone and not over the machine, to show where the bottle is to be
    // brought.
    Object& sign = AddSign(parent, "NeedsOil", zoneAt + kUp * 1.7f, Vec2{90});
    Object& bubble = Theme::AddBubble(sign, "Bubble", Region::Fill());
    AddImage(bubble, "Oil", Region::Fill(12), OilSprite());
    // AddSign returns the canvas's object. Its parent is the sign's root, which can be hidden or
    // scaled as a whole without disturbing the canvas's offset.
    supply->content = sign.GetTransform().Parent()->GetObject();
    return supply;
}

} // namespace Game::Orchidia
