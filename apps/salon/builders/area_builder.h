#pragma once

#include <functional>

#include "apps/salon/models/looks.h"
#include "salon/areas/improvable_area.h"
#include "salon/earnings/force_direct.h"

namespace Game::Orchidia {

/// An area as the floor plan sees it. Its points are in the area's own space; the defaults suit a care machine.
struct AreaPlan {
    /// With `upgradeContents` the area can be upgraded. With a `requiredPlayerLevel` it gets a reach-level zone.
    UpgradableAreaItem item;
    /// What is for sale, shown on the floor with the price. Unset, a heart.
    Sprite icon;
    /// The pictures of the upgrade popup's three sections. Unset, the upgrade has no popup: bind `onUpgradeArea`.
    std::function<Sprite(Finish)> lookPicture;

    /// The middle of the lock, reach-level and payment zones, 1.9 wide. Keep it off the area's obstacles.
    Vec3 paymentSpot{0, 0, -1.3f};
    /// From there to the lower edge of the tag with the price or the level needed: by default over the parcel behind.
    Vec3 tagOffset{0, 1.25f, 1.45f};
    /// The middle of the upgrade zone, 1.5 wide.
    Vec3 upgradeSpot{-1.55f, 0, -1.6f};
    /// Where bills and stars are thrown from: open floor, with room for about a metre around it.
    Vec3 earningsSpot{0.9f, 0, -1.7f};
    ForceDirect billSpread = ForceDirect::Y;
    /// Off for an area that is not bought for itself, such as a stage: it gets no zones at all.
    bool hasZones = true;
};

/// Fits an area with its item, contents, zones, cameras and earnings, and wires them. Returns the object that is shown
/// once the area is bought, for its model and its obstacles.
Object& BuildArea(ImprovableArea& area, AreaPlan plan);

/// The object that is shown until then: for a fence or a dust sheet.
Object& UnboughtContentOf(const ImprovableArea& area);

/// Has a built area show the plain look until it is upgraded, and then the chosen one. A care machine's looks also pop
/// up as they appear.
void UseLooks(ImprovableArea& area, const Looks& looks);

/// What the purchase of `bought` leads to. Each area goes on sale once, whichever purchase comes first.
void PutOnSaleAfter(ImprovableArea& bought, ImprovableArea& next);
void OfferUpgradeAfter(ImprovableArea& bought, ImprovableArea& upgradable);
/// For an area without a price of its own. It does not raise `onUnlockArea`.
void UnlockAfter(ImprovableArea& bought, ImprovableArea& next, ImprovableAreaState from = ImprovableAreaState::Disable);

} // namespace Game::Orchidia
