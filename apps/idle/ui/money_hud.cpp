/*
 * Sets up the money side of the screen: the inventory with its references and events, the counter,
 * and the bills that fly to it. AddMoneyHud puts the inventory on the topmost object above the
 * HUD, then hangs the bar and its floater on one pill. The floater gets BuildFloatingBill as a
 * template and the bar as its partner. FlyingBill is a separate, pooled template with just an
 * icon.
 */
#include "apps/idle/ui/money_hud.h"

#include "apps/common/shell/channels.h"
#include "apps/common/theme/theme.h"
#include "apps/idle/level/catalogue.h"
#include "arcade_idle/hud/currency_bar.h"
#include "arcade_idle/hud/currency_floater.h"
#include "arcade_idle/hud/ui_spline_movement.h"
#include "arcade_idle/inventory/idle_events.h"
#include "arcade_idle/inventory/idle_inventory.h"
#include "arcade_idle/inventory/idle_references.h"
#include "engine/scene/object.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/layout/region.h"
#include "engine/ui/ui.h"
#include "framework/events/event_listener.h"
#include "framework/pooling/pool_object.h"

namespace Game::Farm {

namespace {

constexpr Vec2 kFlyerSize{44, 44};

void AddInventory(Object& root, const Catalogue& items) {
    const auto inventory = root.Add<IdleInventory>("Inventory");
    // References and events live on the inventory's own object, beside it.
    const auto references = inventory->GetObject().AddComponent<IdleReferences>();
    references->moneyResourceItem = items.bill;
    references->moneyCurrency = items.money;
    // A currency, character or building that the catalogue gains must be added to these lists as
    // well.
    references->currencies = {items.money};
    references->characters = {items.player, items.picker, items.porter};
    references->buildings = {items.firstBed, items.secondBed, items.press,   items.kettle,
                             items.cottage,  items.barn,      items.fountain};

    const auto events = inventory->events = inventory->GetObject().AddComponent<IdleEvents>();
    // The kit's events are pointed at the game's News channels, so what listens there hears of
    // changes in the inventory.
    events->onCurrencyChange = News::CurrencyChange();
    events->onBuildingUnlock = News::BuildingUnlock();
    events->onBuildingLevelUpgrade = News::BuildingLevelUpgrade();
    events->onCharacterBuy = News::CharacterBuy();
    events->onCharacterLevelUpgrade = News::CharacterLevelUpgrade();
    // Bound last, when the references and events that the inventory works with are in place.
    Bind(Channels::SceneLoaded(), inventory, &IdleInventory::OnSceneLoaded);
}

Ref<UISplineMovement> BuildFloatingBill(Object& root) {
    const auto movement = root.AddComponent<UISplineMovement>();
    const auto path = root.AddComponent<Spline>();
    // The three points start on one spot, and the movement holds them along with the spline that
    // they shape.
    movement->startPoint = path->AddPoint(kZero);
    movement->halfPoint = path->AddPoint(kZero);
    movement->endPoint = path->AddPoint(kZero);
    movement->halfPointDistance = 80;
    movement->firstSpeed = 400;
    movement->secondSpeed = 1300;

    const auto icon = AddImage(root, "Icon", Region::Centered(kFlyerSize), Theme::Icon("money"));
    const auto follower = movement->splineController = icon->GetObject().AddComponent<SplineFollower>();
    follower->spline = path;
    // The icon stays upright instead of turning along the path.
    follower->orient = false;
    // Real time keeps the bill flying when game time is slowed or stopped.
    follower->timeBase = TimeBase::Real;
    // Both handlers hear of every control point, the halfway one and the last, and are connected
    // in the order of the flight.
    follower->onControlPointReached.Connect(movement, &UISplineMovement::OnHalfComplete);
    follower->onControlPointReached.Connect(movement, &UISplineMovement::OnMoveComplete);
    return movement;
}

} // namespace

void AddMoneyHud(const GameUi& ui) {
    const Catalogue& items = Catalogue::Current();
    Ref<Transform> top = ui.hud->GetTransform();
    // The HUD may be nested at some depth, so climb until there is no parent.
    while (top->Parent()) {
        top = top->Parent();
    }
    AddInventory(top->GetObject(), items);

    const Theme::Pill pill =
        Theme::AddPill(*ui.counters, "Money", Region::Centered(kCounterSize), items.money->icon, "0");
    const auto bar = pill.root->AddComponent<CurrencyBar>();
    bar->currency = items.money;
    bar->text = pill.text;
    bar->icon = pill.icon;
    // The floater shares the pill's object with the bar, and each refers to the other.
    bar->currencyFloater = pill.root->AddComponent<CurrencyFloater>();
    bar->currencyFloater->currencyGroup = {{items.money, {"FloatingBill", BuildFloatingBill}, bar, 0.6f}};
}

Template<> FlyingBill() {
    return {"FlyingBill", [](Object& root) {
                root.AddComponent<PoolObject>();
                // Half the size of the floating bill's icon, 22 by 22; the image fills it, so this
                // one region sets the size.
                RectOf(root).SetRegion(Region::Centered(kFlyerSize / 2.f));
                AddImage(root, "Icon", Region::Fill(), Theme::Icon("money"));
            }};
}

} // namespace Game::Farm
