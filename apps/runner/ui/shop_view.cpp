/*
 * Builds the upgrade shop: a popup with a card for each of two offers from Rewards, and the HUD
 * button that opens it. Each card holds an UpgradeButton that is filled from its offer and listed
 * with one controller, which goes over the buttons whenever the popup is about to show. A purchase
 * runs through the card's button, plays a sound and is then announced on a channel. Level events
 * decide when the shop can be reached.
 */
#include "apps/runner/ui/shop_view.h"

#include "apps/common/shell/channels.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/common/theme/theme.h"
#include "apps/runner/bindings/channels.h"
#include "apps/runner/course/rewards.h"
#include "framework/events/event_listener.h"
#include "framework/managers/feedback_manager.h"
#include "framework/managers/sound_manager.h"
#include "game_shell/ui/upgrade_buttons_controller.h"

namespace Game {
namespace {

using namespace Theme;

// Two cards of 210 take 420 of the 484, which leaves 64 for the padding and the gap between them.
constexpr Vec2 kDialogSize{484, 430};
constexpr float kCardWidth = 210;

struct CardLook {
    const char* title;
    const char* icon;
    /// What one purchase adds.
    std::string gain;
    Vec2 side;
};

// The texts start out empty because the labels are handed to the UpgradeButton. Card and
// controller have to know each other, so both the pointer and the entry in the controller's list
// are needed.
void AddCardOf(UpgradeButtonsController& controller, Object& body, const UpgradeOffer& offer, const CardLook& look) {
    const Vec2 size{kCardWidth, kDialogSize.y - kDialogPadding.Total().y};
    Object& card = AddWell(body, offer.key, Region::At(look.side, {}, size));
    AddImage(card, "Icon", Region::At(Anchor::kTop, {0, -58}, Vec2{112}), Icon(look.icon));
    AddBadge(card, "Gain", Region::At(Anchor::kTop, {52, -136}, {86, 38}), kPink, look.gain);
    const auto buy = AddButton(card, "Buy", Region::Band(Anchor::kBottom, 14, 84, 14), kGreen, "", Icon("coin"));

    const auto upgrade = card.AddComponent<UpgradeButton>();
    upgrade->title = look.title;
    upgrade->key = offer.key;
    upgrade->type = offer.growth;
    upgrade->initPrice = offer.initPrice;
    upgrade->multiplier = offer.multiplier;
    upgrade->maxLevel = offer.maxLevel;
    upgrade->titleText = AddLabel(card, "Title", Region::Band(Anchor::kTop, -12, 40, 10), "", Body(27));
    upgrade->levelText = AddLabel(card, "Level", Region::Band(Anchor::kBottom, 110, 40), "", Body(26, kSoftInk));
    // The price is written on the buy button's own label, so that button must exist before this
    // line.
    upgrade->priceText = buy->GetComponentInChildren<Label>();
    upgrade->animatedButton = buy->GetObject().AddComponent<AnimatedButton>();
    upgrade->animatedButton->clickDownButtonPos = 4;
    upgrade->animatedButton->enabledMaterial = EnabledLook();
    upgrade->animatedButton->disabledMaterial = DisabledLook();
    upgrade->upgradeButtonsController = controller;
    controller.buttons.push_back(upgrade);

    // The purchase comes first, so those who listen to the channel find it already made.
    buy->onClick.Connect(upgrade, [upgrade] {
        upgrade->UpgradeButtonClick();
        SoundManager::Instance()->PlaySound(Sounds::PowerUp());
        RunnerChannels::UpgradeBought()->Raise();
    });
}

Ref<Popup> AddShopPopup(Object& popups) {
    const auto popup = AddElement<Popup>(popups, "Shop");
    Object& root = popup->GetObject();
    popup->overlay = AddBackdrop(root);
    const Dialog dialog = AddDialog(root, "Dialog", {.title = "UPGRADES", .size = kDialogSize});
    popup->popupContent = RectOf(*dialog.root);
    popup->closeButton = dialog.closeButton;
    popup->onWillShow.Connect(popup, [] { PlayTapFeedback(); });
    popup->onWillHide.Connect(popup, [] { PlayTapFeedback(); });

    const auto controller = root.AddComponent<UpgradeButtonsController>();
    controller->popup = popup;
    // This runs on each opening and not now, so the cards can join the controller's list further
    // down.
    popup->onWillShow.Connect(controller, &UpgradeButtonsController::AllButtonsControl);

    const Rewards& rewards = Rewards::Current();
    const UpgradeOffer& gems = rewards.startingGems;
    const UpgradeOffer& coins = rewards.coinsPerPoint;
    AddCardOf(*controller, *dialog.body, gems, {"START GEMS", "gem", fmt::format("+{}", gems.perLevel), Anchor::kLeft});
    // The gain is a share of the first value, not of the current one, so the badge holds for each
    // level. With a first value of 2 and 0.5 per level it reads +25%. The first value must not be
    // zero.
    AddCardOf(*controller, *dialog.body, coins,
              {"PRIZE", "trophy", fmt::format("+{:.0f}%", 100 * coins.perLevel / coins.first), Anchor::kRight});
    return popup;
}

} // namespace

void AddShop(const GameUi& ui) {
    const auto popup = AddShopPopup(*ui.popups);
    const Region place = Region::At(Anchor::kBottomRight, {-kScreenMargin, 2 * kScreenMargin}, {256, 84});
    const auto open = AddButton(*ui.hud, "OpenShop", place, kYellow, "UPGRADES", Icon("upgrade"));
    open->onClick.Connect(popup, [popup] { popup->Show(); });

    const LevelEvents events = Channels::OfLevel();
    // The listeners belong to the parent of the popups, which neither handler switches off. The
    // button itself is inactive during a level and has to come back at the next load.
    Listen(*ui.popups, events.onLevelLoad).Connect(open, [open] { open->GetObject().SetActive(true); });
    // Hides the popup as well as the button, in case the level starts while the shop is open.
    Listen(*ui.popups, events.onLevelStart).Connect(popup, [open, popup] {
        open->GetObject().SetActive(false);
        popup->Hide();
    });
}

} // namespace Game
