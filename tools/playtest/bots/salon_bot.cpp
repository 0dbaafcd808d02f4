/*
 * Drives the salon's player through touches, one small decision per call. Act first deals with
 * what blocks walking, such as a work process or an open popup, and only then asks Decide for an
 * errand and lets RunErrand walk it. An errand lives until its isWanted turns false, the player
 * starts working, the salon is no longer ready or time runs out, in which case StepAside replaces
 * it.
 */
#include "tools/playtest/bots/salon_bot.h"

#include <algorithm>

#include "apps/salon/building/floor_plan.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "salon/areas/area_upgrade_button.h"
#include "salon/characters/player.h"
#include "salon/ui/area_upgrade_pop_up.h"
#include "salon/ui/character_upgrade_pop_up.h"

namespace Playtest::Salon {
namespace {

constexpr int kLooks = 3;
/// A zone acts once for each entry. After this long in one, the bot walks out to try again.
constexpr float kPatience = 3;
constexpr float kLongestErrand = 25;
constexpr float kIdleSeconds = 0.2f;
/// A shorter step may not take the player out of the zone.
constexpr float kLeastStepAside = 2;

/// To the nearest aisle that has no zone in it.
Errand StepAside(Vec3 from) {
    const Vec3 lobby{1, 0, -0.6f};
    const Vec3 aisle{std::round(from.x / Plan::kStageWidth) * Plan::kStageWidth, 0, 0.5f};
    const Vec3 goal = from.z < 0 || Length(Flat(from - aisle)) < kLeastStepAside ? lobby : aisle;
    return {goal, [goal, player = MapManagement::Instance()->player] {
                return Length(Flat(player->GetTransform().Position() - goal)) > 0.5f;
            }};
}

} // namespace

void SalonBot::Act(Hands& hands) {
    if (!_salon.Refresh()) {
        _errand.reset();
        return hands.Lift();
    }
    const Player& player = *_salon.map->player;
    if (player.InWorkProcess()) {
        _errand.reset();
        return hands.Lift();
    }
    if (_errand && !_errand->isWanted()) {
        _errand.reset();
    }
    // Popups are looked at only without an errand or while movement is blocked, so one that opens
    // during a walk does not cut it short.
    if ((!_errand || player.IgnoreMovement()) && (ChooseLook(hands) || Shop(hands))) {
        return;
    }
    if (player.IgnoreMovement()) {
        return hands.Wait(kIdleSeconds);
    }
    if (!_errand) {
        Decide(hands);
    }
    if (_errand) {
        RunErrand(hands);
    }
}

bool SalonBot::ChooseLook(Hands& hands) {
    if (!FindComponent<AreaUpgradePopUp>()) {
        return false;
    }
    hands.Lift();
    if (_looksTried < kLooks) {
        // The count moves on only when the tap went through, so looks 0, 1 and 2 are previewed in
        // turn before one is picked.
        _looksTried += hands.TapButton(fmt::format("Section{}/Preview", _looksTried)) ? 1 : 0;
    } else if (hands.TapButton(fmt::format("Section{}/Pick", _looksChosen % kLooks))) {
        ++_looksChosen;
        _looksTried = 0;
    }
    return true;
}

bool SalonBot::Shop(Hands& hands) const {
    if (!FindComponent<CharacterUpgradePopUp>()) {
        return false;
    }
    // An offer with a zone is bought by standing in that zone, not in this popup.
    if (const auto offer = CheapestAffordable(); !offer || offer->zone) {
        hands.TapButton("Close");
    } else if (!hands.TapButton(offer->button)) {
        hands.TapButton(offer->tab);
    }
    return true;
}

void SalonBot::Decide(Hands& hands) {
    _errandSeconds = _standingSeconds = 0;

    // An upgrade that has been paid for, and whose popup was closed before a look was chosen.
    if (const auto button = FindComponent<AreaUpgradeButton>()) {
        const Vec3 sign = button->GetTransform().Position();
        // No errand is set here, so later calls come back to this step for as long as the button
        // is there.
        if (!hands.TapInWorld(sign + kUp * 0.5f)) {
            hands.WalkTo(_salon.map->player->GetTransform(), Flat(sign));
        }
        return;
    }

    const auto offer = CheapestAffordable();
    if (offer && offer->zone) {
        _errand = {Flat(offer->zone->GetTransform().Position()), [zone = offer->zone] { return zone->IsActive(); }};
    } else if (!offer || !hands.TapButton("UpgradeButton")) {
        _errand = BestChore(_salon);
        if (!_errand) {
            hands.Lift();
            hands.Wait(kIdleSeconds);
        }
    }
}

void SalonBot::RunErrand(Hands& hands) {
    const Transform& avatar = _salon.map->player->GetTransform();
    _errandSeconds += Time::Delta();
    if (hands.WalkTo(avatar, _errand->goal)) {
        _standingSeconds += Time::Delta();
    }
    if (_errandSeconds > kLongestErrand) {
        Log::Warning("The bot is stuck at ({:.1f}, {:.1f}) on its way to ({:.1f}, {:.1f})", avatar.Position().x,
                     avatar.Position().z, _errand->goal.x, _errand->goal.z);
    }
    // Standing time ends an errand after 3 s at the goal, total time after 25 s even if the goal
    // was never reached. Both clocks restart for the step aside, which then has the same limits.
    if (_standingSeconds > kPatience || _errandSeconds > kLongestErrand) {
        _errand = StepAside(avatar.Position());
        _errandSeconds = _standingSeconds = 0;
    }
}

std::optional<Offer> SalonBot::CheapestAffordable() const {
    const std::vector<Offer> offers = _salon.Offers();
    const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
    // Only the cheapest is compared with the money: if it is too dear, so are the rest. An empty
    // list gives no offer.
    return cheapest != offers.end() && cheapest->price <= Survey::Money() ? std::optional(*cheapest) : std::nullopt;
}

} // namespace Playtest::Salon
