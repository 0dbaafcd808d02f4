/*
 * Builds three reward offers and connects the popup of each to the reward it grants. AddOffer
 * makes the waiting spot, ties it to the popup and files the offer with the manager; MakePassing
 * then adds timings, a floating prize and the clean-up after a reward. The cashier goes without
 * MakePassing and gets a fixed place and a waving figure instead.
 */
#include "apps/idle/builders/offers.h"

#include <fmt/format.h>

#include "apps/common/character/character.h"
#include "apps/common/character/character_clips.h"
#include "apps/common/character/head.h"
#include "apps/common/character/outfit.h"
#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/portrait.h"
#include "apps/common/theme/theme.h"
#include "apps/idle/builders/floor_parts.h"
#include "apps/idle/level/farm_plan.h"
#include "apps/idle/level/tables.h"
#include "apps/idle/models/goods.h"
#include "apps/idle/ui/popups.h"
#include "arcade_idle/offers/reward_offer.h"
#include "arcade_idle/offers/reward_popup_zone.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh.h"

namespace Game::Farm {

namespace {

/// The offer's object is a spot that opens the popup for whoever waits on it.
RewardOffer& AddOffer(RewardOfferManager& manager, RewardOfferType type, Ref<RewardPopupZone> view) {
    // The spot starts hidden and without a place of its own. The cashier is moved to its place
    // below, and the manager gets the spawn points.
    const auto spot = AddWaitSpot(manager.GetObject(), {.active = false}, Theme::Icon("video"));
    spot->onZoneReady.Connect(view, [view] { view->popup->Show(); });
    spot->onZoneExit.Connect(view, [view] { view->popup->Hide(); });
    view->waitZone = spot;

    // The reference points into the manager's own collection. Callers finish with it before they
    // add the next offer.
    RewardOffer& offer = manager.rewardOffers[type];
    offer.offerObject = spot->GetObject();
    offer.rewardPopupZone = view;
    return offer;
}

// Has to run after AddOffer, which fills in the offerObject and the rewardPopupZone that are used
// here.
void MakePassing(RewardOffer& offer, const OfferRow& row, MeshPtr prize) {
    offer.spawnDuration = row.firstAfter;
    offer.hideDuration = row.stays;
    offer.repeatDuration = row.backAfter;
    const Ref<Object> spot = offer.offerObject;
    // The clip below finds the model by the name "Prize", so the names have to match.
    AddModel(*spot, "Prize", std::move(prize), {.at = {0, 0.3f, 0.9f}});
    spot->AddComponent<Animator>(AnimatorController(
        Clip(1.6f).Looping().Move("Prize", Swing(kZero, kUp * 0.25f)).Turn("Prize", Swing({0, -35, 0}, {0, 35, 0}))));
    offer.rewardPopupZone->onRewardComplete.Connect(spot, [spot, zone = offer.rewardPopupZone->waitZone] {
        spot->SetActive(false);
        // A hidden trigger hears no exit, and the next visit would find it used.
        zone->isReady = false;
        zone->zoneAction = {};
    });
}

} // namespace

Ref<RewardOfferManager> AddOffers(Object& level, Object& canvas, Ref<FarmRewards> rewards) {
    const FarmTable& table = FarmTable::Current();
    const auto manager = level.Add<RewardOfferManager>("Offers");
    for (const Vec3 at : Plan::kOfferSpots) {
        manager->spawnPoints.push_back(manager->GetObject().AddChild("Spot", {.at = at}).GetTransform());
    }

    // The popup's text and the reward use the same local value, so what is promised is what is
    // given. The hoverboard and the cashier do likewise.
    const int money = table.moneyBag.amount;
    const auto bag = AddOfferPopup(canvas, "MONEY BAG", fmt::format("${} for you", money), Portrait(MoneyBag));
    bag->onRewardComplete.Connect(rewards, [rewards, money] { rewards->GiveMoney(money); });
    MakePassing(AddOffer(*manager, RewardOfferType::MoneyBag, bag), table.moneyBag, MeshOf(MoneyBag));

    // The amount in this row counts seconds, whereas in the money bag's row it counts money.
    const auto ride = static_cast<float>(table.hoverboard.amount);
    const auto board = AddOfferPopup(canvas, "HOVERBOARD", fmt::format("Go faster for {} seconds", ride),
                                     Portrait(Hoverboard, {.yaw = 50}));
    board->onRewardComplete.Connect(rewards, [rewards, ride] { rewards->LendHoverboard(ride); });
    MakePassing(AddOffer(*manager, RewardOfferType::Hoverboard, board), table.hoverboard, MeshOf(Hoverboard));

    const float shift = table.cashierSeconds;
    const auto help =
        AddOfferPopup(canvas, "CASHIER", fmt::format("Empties the till for {} seconds", shift), Theme::Icon("money"));
    help->onRewardComplete.Connect(rewards, [rewards, shift] { rewards->HireCashier(shift); });
    RewardOffer& cashier = AddOffer(*manager, RewardOfferType::Cashier, help);
    // There is no OfferRow for the cashier, so the spawn, hide and repeat durations keep their
    // defaults.
    cashier.isNoneConsumable = true;
    cashier.offerObject->GetTransform().SetLocalPosition(Plan::kCashier);
    // As a child of the spot, the figure appears and disappears together with it.
    Object& figure = cashier.offerObject->AddChild("Cashier", {.at = {-0.3f, 0, 1.4f}, .turn = {0, 205, 0}});
    AddCharacter(figure, {.hairStyle = HairStyle::Bun,
                          .outfit = {Garment::Apron, Palette::kCream, Palette::kNavy, Palette::kTeal}})
        .animator->SetController(std::make_shared<AnimatorController>(WaveClip()));
    return manager;
}

} // namespace Game::Farm
