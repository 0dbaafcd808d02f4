/*
 * Sets up the farm's buildings: beds, the press, the kettle, the fountain and houses. Each starts
 * in `Found`, which lays the plot, the price tag and the blocker and creates the one
 * `buildingObjects` entry. Parts added later are inactive and join that entry's `openObjects`, so
 * that the purchase reveals them; no part can be added before `Found` has run. Each method then
 * adds what its kind needs, such as pallets, points, animators or a door.
 */
#include "apps/idle/builders/buildings.h"

#include "apps/common/character/character.h"
#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/common/theme/theme.h"
#include "apps/idle/builders/floor_parts.h"
#include "apps/idle/level/catalogue.h"
#include "apps/idle/models/farm_buildings.h"
#include "apps/idle/models/goods.h"
#include "apps/idle/ui/popups.h"
#include "arcade_idle/buildings/building_upgrade_popup.h"
#include "arcade_idle/buildings/machine_slot.h"
#include "arcade_idle/buildings/opener.h"
#include "arcade_idle/items/idle_item.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "arcade_idle/zones/drop_zone.h"
#include "arcade_idle/zones/snap_zone.h"
#include "arcade_idle/zones/zone_ui.h"
#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/renderer.h"
#include "engine/particles/particle_effect.h"
#include "engine/particles/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/layout/region.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "framework/events/event_listener.h"
#include "framework/managers/sound_manager.h"
#include "framework/remote_config/idle_types.h"
#include "game_shell/components/audio_source_controller.h"

namespace Game::Farm {

using namespace Palette;

namespace {

constexpr float kPriceTagSize = 1.9f;
constexpr float kPaymentSeconds = 0.5f;
/// From a building's front to the middle of its pallets.
constexpr float kPalletGap = 0.5f;

Ref<DropZone> AddPriceTag(Object& parent, const BuildingItem& item, Vec3 at) {
    using Theme::Headline;
    const bool isRewarded = item.cost.costType == CostType::Rewarded;
    const auto zone = parent.Add<DropZone>("PriceTag", {.at = at, .active = false});
    // A rewarded cost needs a full second on the tag and any other cost 0.15 s, so a player who
    // just crosses the tag does not set off the reward.
    zone->actionStartDuration = isRewarded ? 1 : 0.15f;
    // The zone is 1.5 wide on a face of 1.9, so it ends 0.2 inside the painted edge.
    MakeZone(zone->GetObject(), Vec2{kPriceTagSize - 0.4f});

    ZoneUI& ui = zone->zoneUI;
    Object& face = AddFloorMark(zone->GetObject(), Vec2{kPriceTagSize}, Theme::kBlue.face);
    ui.fillBarImage = Theme::AddBar(face, "Paid", Region::Band(Anchor::kBottom, 14, 20, 22), Theme::kGreen).fill;
    AddImage(face, "Picture", Region::At(Anchor::kTop, {0, 4}, Vec2{104}), item.icon);
    // Both prices fill the same band, so only one of the two containers can be shown at a time.
    // The label comes back through the reference, straight into its `ZoneUI` field.
    const auto addPrice = [&](std::string_view icon, Ref<Label>& text) -> Object& {
        Object& price = AddElement(face, "Price", Region::Band(Anchor::kBottom, 34, 62, 16));
        AddImage(price, "Icon", Region::At(Anchor::kLeft, {}, Vec2{54}), Theme::Icon(icon));
        text = AddLabel(price, "Text", Region::Fill({.left = 54}), "", Headline(54));
        return price;
    };
    ui.currencyContainer = addPrice("money", ui.costText);
    ui.rewardContainer = addPrice("video", ui.rewardText);
    return zone;
}

/// What every building has. Its purchase opens `buildingObjects[0].openObjects`.
template <class Kind>
Ref<Kind> Found(Object& level, Ref<BuildingItem> item, Vec3 at, Vec2 size) {
    const auto building = level.Add<Kind>(item->id, {.at = at});
    Object& root = building->GetObject();
    building->buildingItem = item;
    building->spendDuration = kPaymentSeconds;
    // Leaves 0.3 between the front and the tag's edge. For a building 2 deep, the tag's middle
    // lies 1 + 0.95 + 0.3 = 2.25 from the building's.
    building->dropZone = AddPriceTag(root, *item, -kForward * (size.y / 2 + kPriceTagSize / 2 + 0.3f));
    // Replaces the whole list with one entry. The plot shows until the purchase hides it, and
    // `AddPart` fills the same entry's other list.
    building->buildingObjects = {{.hideObjects = {AddModel(root, "Plot", MeshOf(Plot, size))->GetObject()}}};
    // All parts open together, or goods would be put on a pallet that is still growing.
    root.AddComponent<DefaultOpener>()->canRandomizeDuration = false;
    AddBlocker(root, size);

    const auto confetti = root.AddChild("Confetti", {.at = kUp})
                              .AddComponent<ParticleSystem>(ParticleEffect{.bursts = {{.minCount = 40}},
                                                                           .radius = {1, 0, 0.5f},
                                                                           .spread = 40,
                                                                           .speed = {4, 7},
                                                                           .gravity = 10,
                                                                           .spin = {90, 360},
                                                                           .colors = {kPink, kYellow, kPurple, kWater},
                                                                           .shape = ParticleShape::Confetti});
    for (const auto& news : {News::BuildingUnlock(), News::BuildingLevelUpgrade()}) {
        // The news can be about another building, so the handler compares it with its own
        // reference. That is kept as a `Ref<Building>` because `std::any_cast` matches the exact
        // type: news that carried a `Ref` to a derived kind would throw.
        Listen(root, news).Connect(building, [self = Ref<Building>(building), confetti](const std::any& about) {
            if (std::any_cast<Ref<Building>>(about) == self) {
                confetti->Play();
                SoundManager::Instance()->PlaySound(SoundSlot::kAreaChange);
            }
        });
    }
    Bind(News::BuildingLevelUpgrade(), building, &Building::OnBuildingLevelUpgrade);
    return building;
}

// `front()` needs the entry that `Found` made. The part has to start inactive, or it would stand
// on the plot before the purchase.
Object& AddPart(Building& building, std::string name, Vec3 at = kZero) {
    Object& part = building.GetObject().AddChild(std::move(name), {.at = at, .active = false});
    building.buildingObjects.front().openObjects.emplace_back(part);
    return part;
}

Object& AddBody(Building& building, MeshPtr mesh) {
    Object& body = AddPart(building, "Body");
    body.AddComponent<MeshRenderer>(std::move(mesh));
    return body;
}

template <class Kind>
Ref<Kind> AddPallet(Building& building, Ref<Currency> goods, float x, Vec2 size) {
    constexpr bool kIsInput = std::is_same_v<Kind, InputStorage>;
    Object& pallet = AddPart(building, kIsInput ? "Input" : "Output", {x, 0, -size.y / 2 - kPalletGap});
    AddModel(pallet, "Pallet", MeshOf(Pallet));
    const auto storage = pallet.AddComponent<Kind>();
    // An input pallet takes its limit from `outputCapacity` too, so changing that number affects
    // both ends of a machine.
    Equip(*storage, goods, building.buildingItem->outputCapacity, {kUp * kPalletHeight, 2, 2, kGoodsSize},
          kIsInput ? kSky : kLime);
    return storage;
}

// Unlike a part, a point is active from the start and not listed for opening, as it only marks a
// place.
Ref<Transform> AddPoint(Building& building, std::string name, Vec3 at) {
    return building.GetObject().AddChild(std::move(name), {.at = at}).GetTransform();
}

Ref<Renderer> AddBelt(Object& body) {
    constexpr float kSlats = 12;
    MeshData belt{.indices = {0, 1, 2, 0, 2, 3}};
    // Goes round the quad's corners in turn, as the triangles 0-1-2 and 0-2-3 need. U runs across
    // the belt and V along it, from 0 to -12, so the texture repeats 12 times over the length.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        belt.vertices.push_back(
            {.position = {(corner.x - 0.5f) * (kPressSize.x - 0.1f), kBeltHeight, (corner.y - 0.5f) * 0.86f},
             .uv = {corner.y, -corner.x * kSlats}});
    }
    return body.AddChild("Belt").AddComponent<MeshRenderer>(
        Mesh::Create(std::move(belt)), Material::Create({.texture = LoadTexture("textures/belt")}));
}

// Lets six carriers ride a straight path from the input side to the output side. A carrier crafts
// its item at the middle, where it also sets off the stamp, and delivers at the end.
void AddCarriers(TileMachine& press) {
    constexpr int kCarriers = 6;
    const float end = kPressSize.x / 2 - 0.4f;
    const auto path = press.GetObject().Add<Spline>("Path", {.at = kUp * kBeltHeight});
    path->smooth = false;
    path->AddPoint({-end, 0, 0});
    const auto middle = path->AddPoint(kZero);
    path->AddPoint({end, 0, 0});
    for (int i = 0; i < kCarriers; ++i) {
        const auto slot = press.GetObject().Add<MachineSlot>("Carrier", {.at = {-end, kBeltHeight, 0}});
        const auto follower = slot->splineController = slot->GetObject().AddComponent<SplineFollower>();
        follower->spline = path;
        follower->orient = false;
        follower->onControlPointReached.Connect(slot, [slot, middle](const SplineMoveEvent& event) {
            // The event is raised for control points in general, so this check keeps the other
            // points of the path from crafting.
            if (event.controlPoint == middle) {
                slot->CraftItem();
                slot->TriggerMachineAnimation();
            }
        });
        follower->onEndReached.Connect(slot, [slot](const SplineMoveEvent&) { slot->DropToOutputStorage(); });
        press.slots.push_back(slot);
    }
}

AnimatorController Stamping() {
    AnimatorController controller;
    controller.State("Rest", Clip());
    // Offsets count from the part's own place: the stamp, set at a height of 1.54, drops to 1.14
    // within 0.12 s and is back up at 0.4 s.
    controller.State("Stamp", Clip(0.4f).Move("Stamp", {{0, kZero}, {0.12f, {0, -0.4f, 0}}, {0.4f, kZero}}));
    controller.From("Rest").To("Stamp").On("Anim");
    controller.From("Stamp").To("Rest").AtEnd();
    return controller;
}

AnimatorController Swinging() {
    AnimatorController controller;
    controller.State("Shut", Clip());
    // The clip holds a single pose, so the movement comes from the 0.25 s fade between the states.
    // The empty "Shut" clip lets the door go back to its own rotation.
    controller.State("Open", Clip().Turn("Door", Vec3{0, 110, 0}));
    controller.From("Shut").To("Open").When("Open").Fade(0.25f);
    controller.From("Open").To("Shut").Unless("Open").Fade(0.25f);
    return controller;
}

} // namespace

Ref<Producer> BuildingSite::AddBed(Ref<BuildingItem> item, Vec3 at) {
    const auto bed = Found<Producer>(_level, item, at, kBedSize);
    Object& body = AddBody(*bed, MeshOf(BedFrame));
    // All looks are built at once with only the first active. Their order in `levelUpgradeObjects`
    // follows the levels, so it must not change.
    for (int level = 0; level < kBedLooks; ++level) {
        bed->levelUpgradeObjects.push_back(
            {{AddModel(body, "Plants", MeshOf(BedPlants, level), {.active = level == 0})->GetObject()}});
    }
    bed->outputStorage = AddPallet<OutputStorage>(*bed, Catalogue::Current().lavender, 1, kBedSize);
    bed->resourcesSpawnPoint = AddPoint(*bed, "Harvest", kUp * 0.5f);
    bed->jumpDuration = 0.35f;
    // An item without upgrades has nothing to sell here, so it gets no spot. The spot lies at
    // -1.4, clear of the pallet at 1.
    if (!item->upgrades.empty()) {
        AddUpgradeSpot(*bed, {-1.4f, 0, -kBedSize.y / 2 - 0.9f});
    }
    return bed;
}

void BuildingSite::AddUpgradeSpot(Building& building, Vec3 at) {
    Object& holder = building.GetObject().AddChild("UpgradeSpot", {.at = at});
    // The list gets the holder, which is active, while the zone inside starts inactive, so the two
    // can be switched independently.
    _upgradeSpots.emplace_back(holder);
    const auto zone = holder.Add<SnapZone>("Zone", {.active = false});
    Object& root = zone->GetObject();
    zone->actionStartDuration = 0.25f;
    zone->directionObject = root.AddChild("Pose");
    MakeZone(root, Vec2{0.8f});
    AddImage(AddFloorMark(root, Vec2{1.15f}, kLilac), "Icon", Region::Fill(18), Theme::Icon("upgrade"));

    const auto seller = building.buildingUpgradePopup = root.AddComponent<BuildingUpgradePopup>();
    AddLevelPopup(_canvas, *seller, *building.buildingItem);
    // Refreshes before showing, so the popup does not open with old contents. The binding to the
    // currency news below keeps it current while it is open.
    zone->onZoneReady.Connect(seller, [seller] {
        seller->UpdateUI();
        seller->popup->Show();
    });
    zone->onZoneExit.Connect(seller, [seller] { seller->popup->Hide(); });
    Bind(News::CurrencyChange(), seller, &BuildingUpgradePopup::UpdateUI);
}

Ref<TileMachine> BuildingSite::AddPress(Vec3 at) {
    const Catalogue& items = Catalogue::Current();
    const auto press = Found<TileMachine>(_level, items.press, at, kPressSize);
    Object& body = AddBody(*press, MeshOf(PressFrame));
    AddModel(body, "Stamp", MeshOf(PressStamp), {.at = {-0.25f, 1.54f, -0.3f}});
    press->machineAnimator = body.AddComponent<Animator>(Stamping());
    press->tileRenderer = AddBelt(body);
    press->itemMoveSpeed = 1.6f;
    press->tileOffsetSpeed = 4;
    press->itemPullInterval = items.press->produceDuration;
    press->yieldResourceItem = items.bottle;
    // The pallets stand at -1.7 and 1.7 to match the carriers, which travel from negative to
    // positive x. Swapping the sides means turning the path round as well.
    press->inputStorage = AddPallet<InputStorage>(*press, items.lavender, -1.7f, kPressSize);
    press->outputStorage = AddPallet<OutputStorage>(*press, items.oil, 1.7f, kPressSize);
    press->audioSourceController = press->GetObject().AddComponent<AudioSourceController>();
    press->audioSourceController->audioClip = Sounds::MachineHum();
    press->audioSourceController->maxDistance = 7;
    AddCarriers(*press);
    return press;
}

Ref<Crafter> BuildingSite::AddKettle(Vec3 at) {
    const Catalogue& items = Catalogue::Current();
    const auto kettle = Found<Crafter>(_level, items.kettle, at, kKettleSize);
    Object& body = AddBody(*kettle, MeshOf(Kettle));
    AddModel(body, "Spoon", MeshOf(KettleSpoon));
    // The phase goes from 0 to 1 in 2.5 s, and a turn of 360 degrees looks the same as none, so
    // the loop has no jump.
    body.AddComponent<Animator>(
        AnimatorController(Clip(2.5f).Looping().Turn("Spoon", [](float phase) { return Vec3{0, 360 * phase, 0}; })));
    body.AddChild("Bubbles", {.at = kUp * 1.2f})
        .AddComponent<ParticleSystem>(ParticleEffect{.loop = true,
                                                     .rate = 4,
                                                     .radius = {0.4f, 0, 0.4f},
                                                     .speed = {0.5f, 0.9f},
                                                     .lifetime = {1, 1.8f},
                                                     .size = {0.18f, 0.36f},
                                                     .colors = {kWhite, kBlush},
                                                     .shape = ParticleShape::Bubble});
    kettle->inputStorage = AddPallet<InputStorage>(*kettle, items.lavender, -1.7f, kKettleSize);
    kettle->outputStorage = AddPallet<OutputStorage>(*kettle, items.soap, 1.7f, kKettleSize);
    // One transform serves as both points, so moving it shifts where goods appear as well as where
    // they are made.
    kettle->resourcesSpawnPoint = kettle->craftingPoint = AddPoint(*kettle, "Pot", kUp);
    kettle->exitPoint = AddPoint(*kettle, "Exit", {1.5f, -0.1f, 0});
    kettle->hasMandatoryWaitZone = true;
    // The spot lies in front, between the two pallets. It starts inactive and is not in
    // `openObjects`, so the purchase does not show it through that list.
    kettle->waitZone = AddWaitSpot(kettle->GetObject(), {.at = {0, 0, -kKettleSize.y / 2 - 0.8f}, .active = false},
                                   Theme::Icon("hand"));
    return kettle;
}

Ref<Building> BuildingSite::AddFountain(Vec3 at) {
    const auto fountain = Found<Building>(_level, Catalogue::Current().fountain, at, kFountainSize);
    // The spray hangs on the body, so the water runs only once the fountain has been opened.
    AddBody(*fountain, MeshOf(Fountain))
        .AddChild("Spray", {.at = kUp * 1.5f})
        .AddComponent<ParticleSystem>(ParticleEffect{.loop = true,
                                                     .rate = 30,
                                                     .spread = 20,
                                                     .speed = {2.4f, 3},
                                                     .gravity = 8,
                                                     .lifetime = 0.9f,
                                                     .size = {0.1f, 0.18f},
                                                     .colors = {kWhite, kIce, kWater}});
    return fountain;
}

Ref<Building> BuildingSite::AddHouse(Ref<BuildingItem> item, Vec3 at, Color walls, Color roof, DoorOpener::UIType kind,
                                     Ref<Popup> popup, Ref<VirtualCamera> looker, Ref<CameraBrain> brain) {
    constexpr Vec2 kMatSize{1.3f, 1};
    const auto house = Found<Building>(_level, item, at, kHouseSize);
    Object& body = AddBody(*house, MeshOf(House, walls, roof));
    // The mat begins 0.08 before the front wall. As a child of the body, the porch with its door
    // and zone stays off until the house is opened.
    Object& porch = body.AddChild("Porch", {.at = -kForward * (kHouseSize.y / 2 + kMatSize.y / 2 + 0.08f)});
    // Half a door's width to the left puts the part's origin at the side of the doorway, so the
    // turn in `Swinging` moves the door as on a hinge and not about its middle.
    AddModel(porch, "Door", MeshOf(Door, roof), {.at = {-kDoorWidth / 2, 0, kMatSize.y / 2}});
    AddImage(AddFloorMark(porch, kMatSize, kLilac), "Icon", Region::Fill(12), item->icon);
    porch.AddComponent<Animator>(Swinging());
    MakeZone(porch, kMatSize - 0.4f);

    const auto door = porch.AddComponent<DoorOpener>();
    door->openerType = DoorOpener::OpenerType::AnimatedWithCamAndUI;
    door->uiType = kind;
    // Both fields get the same popup, so the caller has to pass one that suits `kind`.
    door->hireUI = door->upgradeUI = popup;
    door->target = body.GetTransform();
    door->lookerCamera = looker;
    door->brain = brain;
    // Despite its name, the field gets a length in seconds, that of the camera's blend, so the
    // door keeps pace with the brain's setting. `brain` is dereferenced here and must not be null.
    door->cameraChangeSpeed = brain->defaultBlend.seconds;
    return house;
}

} // namespace Game::Farm
