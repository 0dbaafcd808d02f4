/*
 * Fits out an ImprovableArea that already exists with its item, earnings, cameras, zones and
 * contents, and, if it has pictures for one, an upgrade popup. BuildArea has to run first, since
 * UnboughtContentOf and UseLooks look up components that it adds. The last three functions link
 * areas into a chain: each adds an entry to the bought area that says what happens to the next
 * one.
 */
#include "apps/salon/builders/area_builder.h"

#include "apps/salon/builders/camera_builder.h"
#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/markings.h"
#include "apps/salon/builders/zone_builders.h"
#include "apps/salon/models/care_effects.h"
#include "salon/areas/area_content_control.h"
#include "salon/areas/area_upgrade_button.h"
#include "salon/areas/zone_controller.h"
#include "salon/care/care_machine.h"
#include "salon/earnings/earning_generator.h"
#include "salon/world/look_at_camera.h"
#include "salon/world/state_change_animate.h"

namespace Game::Orchidia {
namespace {

using namespace Theme;

// In the order of the popup's sections. The assertion keeps the number of finishes equal to the
// number of looks an upgrade offers.
constexpr std::array kUpgradeFinishes{Finish::Purple, Finish::Blue, Finish::Yellow};
static_assert(kUpgradeFinishes.size() == UpgradeContent::kLooks);
constexpr float kShowRange = 0.85f;
constexpr float kPreviewRange = 0.55f;
/// In front of the area, which then stands above the popup.
constexpr Vec3 kPreviewFocus{0, 0, -1.3f};

// The count starts again for each upgrade, so its first section is always purple, the second blue
// and the third yellow. A fourth section would make `at` throw.
void Illustrate(UpgradableAreaItem& item, const std::function<Sprite(Finish)>& lookPicture) {
    for (UpgradeContent& content : item.upgradeContents) {
        for (std::size_t i = 0; UpgradeSection & section : content.upgradeSections) {
            section.sprite = lookPicture(kUpgradeFinishes.at(i++));
        }
    }
}

Object& AddContents(Object& area) {
    Object& unbought = area.AddChild("Unbought", {.active = false});
    Object& bought = area.AddChild("Bought", {.active = false});
    const auto control = area.AddComponent<AreaContentControl>();
    // The first two places share the unbought object and the last two the bought one.
    // UnboughtContentOf relies on this order, as it takes the first. Both objects start inactive,
    // so neither shows until the control picks one.
    control->contents = {unbought, unbought, bought, bought};
    control->upgradeContentControl = area.AddComponent<UpgradeContentControl>();
    return bought;
}

// Needs the zone controller to be in place. The lock and payment zones are made for each area that
// comes here; the other two only if the item asks for them, and otherwise their fields stay unset.
void AddZones(ImprovableArea& area, const AreaPlan& plan) {
    ZoneController& zones = *area.zoneController;
    const Sprite icon = plan.icon ? plan.icon : Icon("heart");
    zones.lockZone = AddLockZone(area.GetObject(), plan.paymentSpot);
    zones.paymentZone = AddPaymentZone(area, plan.paymentSpot, plan.tagOffset, icon);
    if (plan.item.requiredPlayerLevel > 0) {
        zones.reachLevelZone = AddReachLevelZone(area, plan.paymentSpot, plan.tagOffset, icon);
    }
    if (!plan.item.upgradeContents.empty()) {
        zones.upgradeZone = AddUpgradeZone(area, plan.upgradeSpot);
    }
}

Ref<AreaUpgradeButton> AddUpgradeButton(Object& area) {
    constexpr float kSize = 130;
    Object& face = AddSign(area, "UpgradeButton", {0, 2.8f, 0}, Vec2{kSize});
    Object& slab = AddCard(face, "Slab", Region::Fill(), kYellow);
    slab.AddComponent<Flourish>(Flourish::Kind::Pulse);
    AddImage(slab, "Icon", Region::Fill({20, 12, 20, 28}), Icon("upgrade"));
    AddBadge(slab, "Caption", Region::At(Anchor::kBottom, {0, -18}, {110, 48}), kPink, "TAP");

    // The face is a child of the sign. Layer, collider and button go on the parent, so the pulse
    // of the slab doesn't change the area that can be tapped.
    Object& button = face.GetTransform().Parent()->GetObject();
    button.layer = Layer::kTappable;
    button.AddComponent<LookAtCamera>();
    const float side = kSize * kWorldCanvasUnit;
    // A circle around a square has a radius of 0.707 times its side, so 0.7 covers the sign almost
    // to its corners. The centre is raised by half a side because the sign stands on its lower
    // edge.
    const auto reach = button.AddComponent<SphereCollider>(side * 0.7f, kUp * (side / 2));
    reach->SetTrigger(true);
    // With no contact layers the sphere touches nothing in the world; it is there to be tapped.
    reach->SetContactLayers(0);
    return button.AddComponent<AreaUpgradeButton>();
}

void AddUpgradePopUpWiring(Ref<ImprovableArea> area) {
    area->upgradeVirtualCam = AddView(area->GetObject(), "UpgradeView", kPreviewFocus, kPreviewRange);
    area->areaUpgradeButton = AddUpgradeButton(area->GetObject());
    // A tap on the button and the area's own upgrade event both end in OnUpgradeCompleted.
    area->areaUpgradeButton->onClick.Connect(area, &ImprovableArea::OnUpgradeCompleted);
    area->onUpgradeArea.Connect(area, &ImprovableArea::OnUpgradeCompleted);
    // These channels are shared: each area that is wired here hears the choices made for the
    // others too.
    Bind(SalonChannels::AreaUpgradeChosen(), area, &ImprovableArea::OnUpgradeArea);
    Bind(SalonChannels::AreaUpgradePreviewed(), area, &ImprovableArea::OnPreviewUpgradeArea);
    Bind(SalonChannels::AreaUpgradePutOff(), area, &ImprovableArea::OnUpgradePopUpDisable);
}

ParticleEffect LandingDust() {
    return {.duration = 0.1f,
            .bursts = {{.minCount = 18}},
            .radius = {1.1f, 0.05f, 1},
            .spread = 85,
            .speed = {1.5f, 3},
            .drag = 4,
            .lifetime = {0.35f, 0.6f},
            .size = {0.3f, 0.6f}};
}

// All the looks share one dust and one sparkle system, which is enough because only one look is
// shown at a time.
void PopUpWhenShown(CareMachine& machine, const Looks& looks) {
    Object& area = machine.GetObject();
    const auto dust = area.AddChild("Dust").AddComponent<ParticleSystem>(LandingDust());
    const auto sparkles = area.AddChild("Sparkles", {.at = kUp, .scale = Vec3{1.8f}})
                              .AddComponent<ParticleSystem>(SparkleBurst({kWhite, kYellow.face, kPink.light}));
    for (const auto& look : looks) {
        const auto pop = look->AddComponent<StateChangeAnimate>();
        pop->careMachine = machine;
        pop->animateParticle = dust;
        pop->sparkleAnimateParticle = sparkles;
        pop->animateHeight = 0.7f;
        pop->animateDelay = 0.16f;
        pop->animateDuration = 0.32f;
        pop->shakeStrength = 0.2f;
        pop->vibration = 12;
    }
}

} // namespace

Object& BuildArea(ImprovableArea& area, AreaPlan plan) {
    Object& root = area.GetObject();
    // Both are needed. Without pictures, the upgrade keeps its zone but gets no popup, view or
    // button.
    const bool upgradesInPopUp = plan.lookPicture && !plan.item.upgradeContents.empty();
    if (upgradesInPopUp) {
        // The pictures go into the plan's item before it is copied into the area below; later they
        // would no longer reach it. The plan was passed by value, so the caller's own stays as it
        // was.
        Illustrate(plan.item, plan.lookPicture);
        AddUpgradePopUpWiring(area);
    }
    area.areaItem = std::make_shared<UpgradableAreaItem>(plan.item);
    area.onUnlockArea.Connect(&area, &ImprovableArea::OnAreaStateUpdate);

    area.earningGenerator = root.Add<EarningGenerator>("Earnings", {.at = plan.earningsSpot});
    area.earningGenerator->dropPoint = area.earningGenerator->GetTransform();
    area.earningGenerator->moneyForceDirection = plan.billSpread;

    area.zoneController = root.AddComponent<ZoneController>();
    // Aims halfway between the area's origin and the payment spot, at z = -0.65 by default, so
    // that both are in view.
    area.zoneController->cam = AddView(root, "View", plan.paymentSpot / 2.f, kShowRange);
    if (plan.hasZones) {
        AddZones(area, plan);
    }
    return AddContents(root);
}

Object& UnboughtContentOf(const ImprovableArea& area) {
    return *area.GetComponent<AreaContentControl>()->contents.front();
}

// The first look is the plain one and the rest are the upgrades, in the order in which they can be
// chosen. The list must not be empty. The cast gives null for an area that is not a care machine,
// and its looks then appear without the pop.
void UseLooks(ImprovableArea& area, const Looks& looks) {
    const auto control = area.GetComponent<UpgradeContentControl>();
    control->plainContent = looks.front();
    control->upgradeContents.assign(looks.begin() + 1, looks.end());
    if (auto* machine = dynamic_cast<CareMachine*>(&area)) {
        PopUpWhenShown(*machine, looks);
    }
}

void PutOnSaleAfter(ImprovableArea& bought, ImprovableArea& next) {
    bought.observerAreas.push_back({.observerArea = next});
}

// Leaves the state of the other area alone, since that area may have been bought long before.
void OfferUpgradeAfter(ImprovableArea& bought, ImprovableArea& upgradable) {
    bought.observerAreas.push_back({.observerArea = upgradable, .changeState = false});
}

// The entry names both the state to leave and the one to reach, so an area that starts from
// something other than Disable needs its own `from`.
void UnlockAfter(ImprovableArea& bought, ImprovableArea& next, ImprovableAreaState from) {
    bought.observerAreas.push_back({.observerArea = next, .from = from, .to = ImprovableAreaState::Unlocked});
}

} // namespace Game::Orchidia
