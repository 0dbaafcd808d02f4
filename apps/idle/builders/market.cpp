/*
 * Sets up where goods turn into money: the stall with its counter and till, the visitors' roads,
 * the starting pile, the chest and the compost. The event from VisitorStop joins the roads to the
 * stall, since a visitor carries it as its stop event while the stall and the visitor's animation
 * are bound to it. Amounts and timings come from FarmTable, and the goods from Catalogue. Most
 * storages here get their slots and stand from Equip, while the starting pile and the compost are
 * set up by hand.
 */
#include "apps/idle/builders/market.h"

#include "apps/common/character/character.h"
#include "apps/common/character/character_clips.h"
#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/common/theme/theme.h"
#include "apps/idle/builders/floor_parts.h"
#include "apps/idle/level/catalogue.h"
#include "apps/idle/level/farm_plan.h"
#include "apps/idle/level/tables.h"
#include "apps/idle/models/farm_buildings.h"
#include "apps/idle/models/goods.h"
#include "apps/idle/ui/money_hud.h"
#include "arcade_idle/characters/customer_animator_controller.h"
#include "arcade_idle/roads/customer_road.h"
#include "arcade_idle/roads/road_controller.h"
#include "arcade_idle/roads/road_manager.h"
#include "arcade_idle/storages/input_storage.h"
#include "arcade_idle/storages/output_storage.h"
#include "arcade_idle/storages/resource_launcher.h"
#include "arcade_idle/storages/trash_storage.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/layout/region.h"
#include "engine/ui/ui.h"
#include "framework/events/base_event.h"
#include "framework/events/event_listener.h"

namespace Game::Farm {

using namespace Plan;

namespace {

constexpr int kCounterCapacity = 16;
constexpr int kLongestQueue = 3;
constexpr float kVisitorSpeed = 2.2f;

// The visitor, its animation and the stall meet through this name alone, so they all have to ask
// for the event here.
Ref<ObjectEvent> VisitorStop() {
    return ObjectEvent::Named("OnVisitorStop");
}

Ref<RoadController> BuildVisitor(Object& root, int look) {
    const auto visitor = root.AddComponent<RoadController>();
    visitor->splineController = root.AddComponent<SplineFollower>();
    visitor->speed = kVisitorSpeed;
    visitor->stopPointReached = VisitorStop();

    const auto animation = root.AddComponent<CustomerAnimatorController>();
    animation->roadController = visitor;
    animation->animator = AddCharacter(root, TownspersonLook(look)).animator;
    animation->animator->SetController(Shared<WalkerController>());
    // Derived from the walking speed, 2 * 2.2 = 4.4, so that the two change together.
    animation->divideNumber = 2 * kVisitorSpeed;
    Bind(VisitorStop(), animation, &CustomerAnimatorController::Twerk);
    return visitor;
}

void AddRoads(Object& level, float visitorSeconds) {
    const auto manager = level.Add<RoadManager>("Roads");
    manager->maxFollowDistance = 1;
    // Points are given as x and z. The road component goes on the same object as its spline, which
    // is what lets the stopping point be fetched from the lane further down. The handle is
    // returned by value, so it stays good when customerRoads grows.
    const auto addRoad = [&](std::string name, std::initializer_list<Vec2> points) {
        const auto path = manager->GetObject().Add<Spline>(std::move(name));
        for (const Vec2 point : points) {
            path->AddPoint({point.x, 0, point.y});
        }
        return manager->customerRoads.emplace_back(path->GetObject().AddComponent<CustomerRoad>());
    };
    // Arrival ends at the fork, where the lane and the bypass begin, and both of these end at the
    // join, where Departure begins. Sharing the two points keeps the roads free of gaps.
    const Vec2 fork{kStall.x - 5, kRoad};
    const Vec2 join{kStall.x + 4, kRoad};
    const auto arrival = addRoad("Arrival", {{-kRoadEnd, kRoad}, fork});
    const auto lane = addRoad(
        "StallLane",
        {fork, {kStall.x - 2.6f, kStallLane + 0.3f}, {kStall.x, kStallLane}, {kStall.x + 2, kStallLane + 0.4f}, join});
    const auto bypass = addRoad("Bypass", {fork, {kStall.x, kRoad + 0.3f}, join});
    const auto departure = addRoad("Departure", {join, {kRoadEnd, kRoad}});

    arrival->isSpawner = true;
    arrival->delayTime = 0;
    arrival->spawnRandomly = true;
    // The wait varies by 30 percent either way: with visitorSeconds at 10, it lies between 7 and
    // 13.
    arrival->min = 0.7f * visitorSeconds;
    arrival->max = 1.3f * visitorSeconds;
    // The count of looks sits behind a shared pointer, so copies of this builder carry on one
    // count instead of starting their own. The first visitor gets look 0, the next look 1.
    arrival->roadControllerTemplate = {
        "Visitor", [looks = std::make_shared<int>()](Object& root) { return BuildVisitor(root, (*looks)++); }};
    arrival->connectedRoads = {lane, bypass};
    // The limit is set by hand to kLongestQueue, so the automatic one is switched off. The bypass
    // keeps its defaults.
    lane->autoConfigMaxCustomerCount = false;
    lane->maxCustomerCount = kLongestQueue;
    lane->connectedRoads = bypass->connectedRoads = {departure};
    departure->isLastRoad = true;
    // Index 2 is the third point of the lane, {kStall.x, kStallLane}, right at the stall. A point
    // added ahead of it in the list above would move the stop, unless the index is changed as
    // well.
    manager->stoppingCPs = {lane->GetComponent<Spline>()->controlPoints[2]};
}

// Leaves the capacity, the currencies and the trigger to the caller: the till gets them from
// Equip, the starting pile sets them itself.
Ref<CurrencyStorage> AddPile(Object& parent, std::string name, Vec3 at) {
    const auto pile = parent.Add<CurrencyStorage>(std::move(name), {.at = at});
    pile->moneyUI = FlyingBill();
    pile->vanishDuration = 0.15f;
    return pile;
}

} // namespace

Ref<MarketStall> AddMarket(Object& level) {
    const Catalogue& items = Catalogue::Current();
    const auto stall = level.Add<MarketStall>("Stall", {.at = kStall});
    Object& root = stall->GetObject();
    AddModel(root, "Model", MeshOf(Stall))->isStatic = true;
    AddBlocker(root, kStallSize);
    stall->prices = FarmTable::Current().market;
    stall->bill = items.bill;
    stall->coin = items.coin;
    Bind(VisitorStop(), stall, &MarketStall::OnVisitorStop);

    stall->counter = root.Add<InputStorage>("Counter", {.at = -kForward * 0.15f});
    // The heap's 0.15 in z undoes the counter's own offset, so the goods lie over the middle of
    // the stall while the stand keeps the shift. Sixteen items in 4 columns and 2 rows make two
    // layers.
    Equip(*stall->counter, items.oil, kCounterCapacity, {{0, kCounterHeight, 0.15f}, 4, 2, kGoodsSize}, Palette::kSky);
    // Equip replaces the whole list with the one currency it is given, so soap has to be added
    // after it. The mark on the floor shows the icon of oil.
    stall->counter->currencies.push_back(items.soap);

    stall->till = AddPile(level, "Till", kTill);
    AddModel(stall->till->GetObject(), "Pallet", MeshOf(Pallet));
    Equip(*stall->till, items.money, MarketRow::kTillBills, {kUp * kPalletHeight, 2, 3, kBillSize}, Palette::kButter);
    AddRoads(level, stall->prices.visitorSeconds);
    return stall;
}

Ref<CurrencyStorage> AddStartingMoney(Object& parent, Vec3 at) {
    const Catalogue& items = Catalogue::Current();
    const auto pile = AddPile(parent, "StartingMoney", at);
    pile->isFirstMoney = true;
    // One bill for each unit of money, which is how the pile is trimmed after a restart.
    pile->useCustomValue = true;
    pile->eachCurrencyValue = 1;
    pile->capacity = FarmTable::Current().startingMoney;
    pile->currencies = {items.money};
    pile->trigger = MakeZone(pile->GetObject(), Vec2{1.9f});
    AddFloorMark(pile->GetObject(), Vec2{1.9f}, Palette::kButter);
    const Heap heap{kUp * 0.03f, 2, 4, kBillSize};
    // These bills lie there from the start, so the pile is filled directly and gets no slots. With
    // 2 columns and 4 rows a layer holds 8, so a startingMoney of 20 would make two full layers
    // and 4 bills on top.
    for (int i = 0; i < pile->capacity; ++i) {
        pile->items.push_back(items.bill.Instantiate(pile->GetTransform(), {.at = heap.PlaceOf(i)}));
    }
    return pile;
}

// The chest starts inactive, and its object is returned for the caller to show when it is due.
Object& AddChest(Object& level, Vec3 at) {
    const Catalogue& items = Catalogue::Current();
    const auto launcher = level.Add<ResourceLauncher>("Chest", {.at = at, .active = false});
    Object& root = launcher->GetObject();
    AddModel(root, "Model", MeshOf(Chest));
    AddBlocker(root, {1.4f, 0.9f});
    launcher->dataKey = "Chest";
    launcher->itemCount = FarmTable::Current().chestBills;
    launcher->itemTemplate = items.bill;
    launcher->storage = root.AddComponent<OutputStorage>();
    // The item count doubles as the capacity, so there is a slot for each bill the launcher is
    // told to hold.
    Equip(*launcher->storage, items.money, launcher->itemCount, {kUp * 0.37f, 2, 2, kBillSize}, Palette::kButter);
    return root;
}

void AddCompost(Object& level, Vec3 at) {
    constexpr int kAtOnce = 24;
    const Catalogue& items = Catalogue::Current();
    const auto compost = level.Add<TrashStorage>("Compost", {.at = at});
    Object& root = compost->GetObject();
    AddModel(root, "Model", MeshOf(CompostBin))->isStatic = true;
    AddBlocker(root, Vec2{0.9f});
    compost->capacity = kAtOnce;
    // Money is not in this list, unlike the three goods that the player's hands can hold.
    compost->currencies = {items.lavender, items.oil, items.soap};
    Object& stand = root.AddChild("Stand", {.at = -kForward});
    // The zone ends 0.15 inside the edge of the mark on every side, so the paint is reached before
    // the trigger.
    compost->trigger = MakeZone(stand, Vec2{0.6f});
    AddImage(AddFloorMark(stand, Vec2{0.9f}, Palette::kCoral), "Icon", Region::Fill(20), Theme::Glyph("trash"));
}

} // namespace Game::Farm
