/*
 * Builds the places on the floor where characters buy, upgrade, work or use a storage. Apart from
 * the lock zone, which is a mere picture, a builder makes a zone object, draws a marking on it and
 * sizes a trigger from the same canvas size, which AddTrigger turns into metres. Purchase and
 * upgrade zones share WirePayment, and the reach-level zone gets its trigger from AddInfo. Text
 * that changes during play is handed to the zone as a label, so labels are made before they are
 * wired.
 */
#include "apps/salon/builders/zone_builders.h"

#include "apps/salon/builders/channels.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/markings.h"
#include "salon/areas/improvable_area.h"
#include "salon/zones/info_zone.h"
#include "salon/zones/purchase_zone.h"
#include "salon/zones/reach_level_zone.h"
#include "salon/zones/upgrade_zone.h"

namespace Game::Orchidia {
namespace {

using namespace Theme;

// Canvas units.
constexpr float kPaymentSize = 190;
constexpr float kUpgradeSize = 150;
constexpr float kLockSize = 130;
constexpr float kWorkSize = 115;
constexpr float kStorageSize = 130;
/// A trigger is this much smaller than its marking, so that a character stands on the marking rather than beside it.
constexpr float kTriggerInset = 35;
/// Seen from above at an angle, a character seems to stand where her body covers the floor, a little behind her
/// feet: a trigger reaches this far (in metres) further towards the camera, so that it counts where she seems to be.
constexpr float kTriggerLean = 0.3f;

constexpr Vec2 kTagSize{190, 78};
constexpr Vec3 kInfoSpot{0, 1.25f, 1.45f};

constexpr float kSnapSeconds = 0.15f;
constexpr Color kShade = kPurple.edge.WithAlpha(0.28f);
constexpr Color kForSale = kBlue.lip.WithAlpha(0.92f);
constexpr Color kOccupied = kGreen.face.WithAlpha(0.95f);

void AddTrigger(Object& zone, float markingSize, LayerMask noticed = LayerBit(Layer::kPlayer)) {
    // Only the inset part counts: a marking of 190 gives a side of 155 canvas units, one of 115
    // gives 80. The lean is in metres already, so it is added after the conversion.
    const float side = (markingSize - kTriggerInset) * kWorldCanvasUnit;
    const auto trigger = AddFloorTrigger(zone, {side, side + kTriggerLean}, noticed);
    // The extra depth grows the box by 0.15 m at both ends. Moving the centre 0.15 m against
    // kForward puts the far edge back where it was and the near edge 0.3 m further out.
    trigger->SetCenter(trigger->Center() - kForward * (kTriggerLean / 2));
}

/// The zone waits for the player to stop, and lights its marking up meanwhile.
void InviteToStop(InteractionZone& zone, Ref<Image> background) {
    zone.mustStop = true;
    zone.zoneAnimate = true;
    zone.zoneBgImage = background;
    // Takes the colour that the background has now as the one to return to, so the background must
    // have its final colour before this call.
    zone.zoneDefaultColor = background->color;
    zone.zoneDetectionColor = kOccupied;
}

/// A picture in the upper half of a marking of `size`.
Ref<Image> AddEmblem(Object& face, float size, const Sprite& icon) {
    // For a size of 150 the picture is 75 across with its middle 28.5 above the centre, so it
    // spans -9 to 66 on a marking that reaches from -75 to 75.
    return AddImage(face, "Emblem", Region::Centered(Vec2{size * 0.5f}, {0, size * 0.19f}), icon);
}

/// An icon and a number, side by side in its lower half.
Ref<Label> AddAmount(Object& face, float size, std::string_view icon) {
    // For a size of 150 the row is 135 by 60 and spans -66 to -6, below the emblem. The icon takes
    // 39.6 of the width and the text begins at 40.8. The label starts out empty and is returned
    // for the zone to fill in.
    const float height = size * 0.4f;
    Object& row = AddElement(face, "Amount", Region::Centered({size * 0.9f, height}, {0, -size * 0.24f}));
    AddImage(row, "Icon", Region::At(Anchor::kLeft, {}, Vec2{height * 0.66f}), Icon(icon));
    return AddLabel(row, "Text", Region::Fill({.left = height * 0.68f}), "", Headline(height * 0.7f));
}

/// "LV" and a number in a star, in its lower half.
Ref<Label> AddLevelNeeded(Object& face, float size) {
    // Caption and star share this height. For a size of 150 the caption spans -61.5 to -1.5 across
    // and the star -7.5 to 67.5; they overlap a little, where the star's box is wider than its
    // points.
    const float y = -size * 0.22f;
    AddLabel(face, "Caption", Region::Centered({size * 0.4f, size * 0.36f}, {-size * 0.21f, y}), "LV",
             Headline(size * 0.26f));
    Object& star =
        AddImage(face, "Star", Region::Centered(Vec2{size * 0.5f}, {size * 0.2f, y}), Icon("star"))->GetObject();
    return AddLabel(star, "Level", Region::Centered(Vec2{size * 0.32f}), "", Headline(size * 0.25f));
}

/// A bubble that points at a marking, with an icon and a text. On the floor, the machines in front would hide them.
Ref<Label> AddTag(const Marking& marking, Vec3 offset, std::string_view icon) {
    Object& tag = AddSign(*marking.root, "Tag", offset, kTagSize);
    // A tag with a negative z offset lies on the camera's side of its marking, so the bubble is
    // turned by half to point back at it. Icon and text hang from the tag and not from the bubble,
    // which keeps them upright.
    AddBubble(tag, "Bubble", Region::Fill()).GetTransform().SetLocalEulerAngles({0, 0, offset.z < 0 ? 180 : 0});
    AddImage(tag, "Icon", Region::At(Anchor::kLeft, {12, 0}, Vec2{56}), Icon(icon));
    return AddLabel(tag, "Text", Region::Fill({.left = 66, .right = 8}), "", Body(48));
}

// The background is passed apart from the marking because the two callers differ: a purchase zone
// lights up the marking itself, an upgrade zone the offer that lies over it.
void WirePayment(Ref<PaymentZone> zone, ImprovableArea& area, Ref<Image> background, float size) {
    AddTrigger(zone->GetObject(), size);
    InviteToStop(*zone, background);
    zone->improvableArea = area;
    zone->transferPoint = zone->GetTransform();
    zone->onInteractedZone.Connect(zone, &PaymentZone::StartTransfer);
    zone->onNonInteractedZone.Connect(zone, &PaymentZone::StopTransfer);
}

void AddInfo(Object& zone, ImprovableArea& area, Ref<Label> levelText) {
    Object& sign = AddSign(zone, "Info", kInfoSpot, {400, 130});
    sign.GetComponent<Canvas>()->sortingOrder = 1;
    Object& bubble = AddBubble(sign, "Bubble", Region::Fill());
    // Levels are stored from 0 and shown from 1: a requiredPlayerLevel of 4 reads "Reach level 5".
    // This title is written once, while the lock text below it is left to the InfoZone.
    AddLabel(bubble, "Title", Region::Band(Anchor::kTop, -12, 58, 20),
             fmt::format("Reach level {}", area.areaItem->requiredPlayerLevel + 1), Body(46));

    const auto info = zone.AddComponent<InfoZone>();
    info->improvableArea = area;
    info->reachLevelText = levelText;
    info->lockText = AddLabel(bubble, "Lock", Region::Band(Anchor::kBottom, 14, 46, 20), "", Body(34, kSoftInk));
    // The sign's parent serves as the pop-up, so switching it off hides the bubble and both texts
    // at once.
    info->popUp = sign.GetTransform().Parent();
    info->popUp->GetObject().SetActive(false);
    info->onInteractedZone.Connect(info, &InfoZone::OnEnterZone);
    info->onNonInteractedZone.Connect(info, &InfoZone::OnExitZone);
    // This is the trigger of the whole reach-level zone; AddReachLevelZone adds none of its own.
    AddTrigger(zone, kPaymentSize);
}

} // namespace

// Nothing here notices a player: there is neither a zone component nor a trigger. The picture is
// inset by a fifth of 130 on each side, which leaves it 78 across.
Object& AddLockZone(Object& parent, Vec3 at) {
    Object& zone = parent.AddChild("LockZone", {.at = at, .active = false});
    const Marking marking = AddMarking(zone, kLockSize, kInk.WithAlpha(0.12f));
    AddImage(*marking.face, "Lock", Region::Fill(kLockSize * 0.2f), Icon("lock"), kWhite.WithAlpha(0.55f));
    return zone;
}

Object& AddReachLevelZone(ImprovableArea& area, Vec3 at, Vec3 tagOffset, const Sprite& icon) {
    const auto zone = area.GetObject().Add<ReachLevelZone>("ReachLevelZone", {.at = at, .active = false});
    const Marking marking = AddMarking(zone->GetObject(), kPaymentSize, kShade);
    AddImage(*marking.face, "Emblem", Region::Fill(kPaymentSize * 0.17f), icon)->SetAlpha(0.6f);
    zone->improvableArea = area;
    zone->reachLevelText = AddTag(marking, tagOffset, "lock");
    // AddTag starts its text at 66, right after the icon. The number moves to 120 to make room for
    // "LV", which gets 66 to 124 of the tag's 190. With the caption in a label of its own, the
    // zone can replace the number alone.
    Object& level = zone->reachLevelText->GetObject();
    RectOf(level).SetRegion(Region::Fill({.left = 120, .right = 8}));
    AddLabel(level.GetTransform().Parent()->GetObject(), "Caption", Region::Fill({.left = 66, .right = 66}), "LV",
             Body(38, kSoftInk));
    Bind(SalonChannels::PlayerLevelUp(), zone, &ReachLevelZone::OnPlayerLevelUp);
    // Has to follow the line that sets reachLevelText, since the InfoZone is given the same label
    // here.
    AddInfo(zone->GetObject(), area, zone->reachLevelText);
    return zone->GetObject();
}

Object& AddPaymentZone(ImprovableArea& area, Vec3 at, Vec3 tagOffset, const Sprite& icon) {
    const auto zone = area.GetObject().Add<PurchaseZone>("PaymentZone", {.at = at, .active = false});
    const Marking marking = AddMarking(zone->GetObject(), kPaymentSize, kForSale);
    AddLiveBorder(marking);
    // The plate is 190 - 44 = 146 across and the icon on it 190 - 52 = 138, so a frame 22 wide
    // keeps the plain for-sale colour.
    AddShape(*marking.face, "Plate", Region::Fill(22), kWhite.WithAlpha(0.65f), 26);
    AddImage(*marking.face, "Emblem", Region::Fill(26), icon);
    zone->priceText = AddTag(marking, tagOffset, "money");
    // The tag hangs from the same root, so scaling it takes the price along.
    zone->scaleTransform = marking.root->GetTransform();
    WirePayment(zone, area, marking.background, kPaymentSize);
    return zone->GetObject();
}

Object& AddUpgradeZone(ImprovableArea& area, Vec3 at) {
    const auto zone = area.GetObject().Add<UpgradeZone>("UpgradeZone", {.at = at, .active = false});
    // The offer is opaque, and covers the level that is needed for it.
    const Marking marking = AddMarking(zone->GetObject(), kUpgradeSize, kShade);
    AddEmblem(*marking.face, kUpgradeSize, Icon("upgrade"))->SetAlpha(0.6f);
    // Written once, and counted from 1 as in AddInfo: an upgradablePlayerLevel of 2 shows as 3.
    AddLevelNeeded(*marking.face, kUpgradeSize)
        ->SetText(std::to_string(area.UpgradableItem().upgradablePlayerLevel + 1));

    // All parts of the offer hang from this one element, which the zone receives as its content,
    // so they can be shown or hidden over the needed level as a whole.
    Object& offer = AddElement(*marking.face, "Offer");
    const auto background =
        AddShape(offer, "Background", Region::Fill(), kPurple.lip, marking.background->cornerRadius);
    AddLiveBorder({.face = offer});
    AddEmblem(offer, kUpgradeSize, Icon("upgrade"));
    zone->content = offer;
    zone->upgradePriceText = AddAmount(offer, kUpgradeSize, "money");
    WirePayment(zone, area, background, kUpgradeSize);
    // Must come after WirePayment, where InviteToStop sets the detection colour with an alpha of
    // 0.95. At that value the level underneath would shine through while the player stands here.
    zone->zoneDetectionColor = kOccupied.WithAlpha(1);
    Bind(SalonChannels::PlayerLevelUp(), zone, &UpgradeZone::OnPlayerLevelUp);
    return zone->GetObject();
}

Ref<WorkZone> AddWorkZone(Object& parent, Object& workAreaObject, Vec3 at, float yaw) {
    const auto zone = parent.Add<WorkZone>("WorkZone", {.at = at, .active = false});
    const Marking marking = AddMarking(zone->GetObject(), kWorkSize, kPink.face.WithAlpha(0.8f), Outline::Round);
    AddLiveBorder(marking, Outline::Round);
    AddImage(*marking.face, "Emblem", Region::Fill(kWorkSize * 0.25f), Glyph("sparkle"));
    // Uses the default mask, which holds the player's layer alone, so workers who cross the
    // marking do not set it off.
    AddTrigger(zone->GetObject(), kWorkSize);
    InviteToStop(*zone, marking.background);

    zone->workAreaObject = workAreaObject;
    zone->snapping = true;
    zone->snapSensitivity = kSnapSeconds;
    // The yaw goes on a child in the middle and not on the zone itself, since turning the zone
    // would swing the trigger's lean away from the camera.
    zone->dropPoint = zone->GetObject().AddChild("DropPoint", {.turn = {0, yaw, 0}}).GetTransform();
    zone->onInteractedZone.Connect(zone, &WorkZone::WorkerOnEnterZone);
    zone->onNonInteractedZone.Connect(zone, &WorkZone::WorkerOnExitZone);
    return zone;
}

Ref<StorageZone> AddStorageZone(Object& parent, Ref<Storage> storage, Vec3 at, Color color, const Sprite& icon) {
    const auto zone = parent.Add<StorageZone>("StorageZone", {.at = at});
    zone->storage = storage;
    const Marking marking = AddMarking(zone->GetObject(), kStorageSize, color.WithAlpha(0.6f), Outline::Round);
    AddImage(*marking.face, "Border", Region::Fill(), Shape("ring"));
    AddImage(*marking.face, "Emblem", Region::Fill(kStorageSize * 0.2f), icon);
    // Workers have to be noticed as well, as their bodies are on the staff layer. InviteToStop is
    // left out here, so the marking is not handed over to be lit up.
    AddTrigger(zone->GetObject(), kStorageSize, LayerBit(Layer::kPlayer) | LayerBit(Layer::kStaff));
    return zone;
}

} // namespace Game::Orchidia
