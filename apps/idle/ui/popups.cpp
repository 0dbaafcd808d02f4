/*
 * Builds the popups and the trash panel of a farm level as object trees on the canvas that the
 * caller passes in, and connects their buttons to the components that do the work. Every popup
 * starts in AddSheet(), which sets up the backdrop, the dialog and the show and hide timing. The
 * two shops go on through AddShop() for their size and AddRow() for each row, which Furnish()
 * fills with widgets. The level popup and the offer lay out their own bodies and hand their
 * widgets to a seller or a reward zone. Prices, counts and gains start as placeholder text, since
 * only the layout is decided here.
 */
#include "apps/idle/ui/popups.h"

#include "apps/common/theme/theme.h"
#include "apps/idle/level/catalogue.h"
#include "arcade_idle/items/character_item.h"
#include "arcade_idle/shop/character_hire_view.h"
#include "arcade_idle/shop/character_upgrade_view.h"
#include "arcade_idle/shop/shop_row.h"
#include "arcade_idle/stacks/trash_ui.h"
#include "engine/feedback/effects.h"
#include "engine/feedback/feedback_player.h"
#include "engine/graphics/text/text_style.h"
#include "engine/ui/layout/region.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "framework/events/event_listener.h"
#include "framework/managers/sound_manager.h"
#include "framework/remote_config/idle_types.h"
#include "framework/ui/animated_button.h"

namespace Game::Farm {

using namespace Theme;

namespace {

// A row takes up 106 units, its height and the gap below it. AddShop() and AddRow() both count in
// that step, so the dialog grows along with its rows.
constexpr float kRowHeight = 96;
constexpr float kRowGap = 10;
constexpr float kShopWidth = 492;

// What a builder needs once the dialog stands: the popup to return or to store, the body to fill,
// and the title label for owners that change the title later.
struct Sheet {
    Ref<Popup> popup;
    Object& body;
    Ref<Label> title;
};

// Popup shows and hides by these references, so a new kind of sheet should come through here to
// get them all. The backdrop leaves touches alone, which is what lets the joystick work while a
// sheet is open.
Sheet AddSheet(Object& canvas, std::string name, const DialogLook& look) {
    const auto popup = AddElement<Popup>(canvas, std::move(name));
    popup->overlay = AddBackdrop(popup->GetObject());
    popup->overlay->blocksTouches = false;
    popup->showAlpha = 0.25f;
    popup->showDuration = 0.3f;
    popup->hideDuration = 0.2f;
    Object& content = AddElement(popup->GetObject(), "Content");
    popup->popupContent = RectOf(content);
    const Dialog dialog = AddDialog(content, "Dialog", look);
    popup->closeButton = dialog.closeButton;
    return {popup, *dialog.body, dialog.title};
}

// Adds the animation beside an existing button and returns the new component, which is what the
// views store. Clicks are still connected to the Button itself.
Ref<AnimatedButton> Animated(Ref<Button> button) {
    const auto animated = button->GetObject().AddComponent<AnimatedButton>();
    animated->clickDownButtonPos = 3;
    animated->enabledMaterial = EnabledLook();
    animated->disabledMaterial = DisabledLook();
    return animated;
}

// The 82 units are what the dialog needs besides its rows: two rows give 2 * 106 + 82 = 294, four
// give 506.
Sheet AddShop(Object& canvas, std::string name, std::string title, int rows, const Tone& tone) {
    const float height = static_cast<float>(rows) * (kRowHeight + kRowGap) + 82;
    return AddSheet(canvas, std::move(name), {.title = std::move(title), .size = {kShopWidth, height}, .tone = tone});
}

// Creates the widgets of a row and stores them in the fields of ShopRow, then connects the clicks
// and events that drive it. Call it once for each row, as a second call would add every widget and
// connection again.
void Furnish(Ref<ShopRow> row, const Sprite& icon) {
    constexpr float kTextLeft = 88;
    constexpr float kTextWidth = 156;
    Object& root = row->GetObject();
    AddImage(root, "Icon", Region::At(Anchor::kLeft, {8, 0}, Vec2{72}), icon);
    row->badgeText = AddBadge(root, "Count", Region::At(Anchor::kBottomLeft, {50, 4}, {32, 28}), kPurple, "");
    row->titleText = AddLabel(root, "Title", Region::At(Anchor::kLeft, {kTextLeft, 17}, {kTextWidth, 34}), "",
                              Body(24, kInk, TextAlign::Left));
    row->progressImage =
        AddBar(root, "Progress", Region::At(Anchor::kLeft, {kTextLeft, -19}, {kTextWidth - 8, 24}), kYellow).fill;

    // The buy button takes 110 units from 8 off the right edge, so it ends at 118. Starting this
    // one at 124 leaves a gap of 6.
    const auto reward =
        AddIconButton(root, "Reward", Region::At(Anchor::kRight, {-124, 0}, Vec2{kTouchSize}), kBlue, Icon("video"));
    reward->onClick.Connect(row, &ShopRow::RewardButtonClick);
    row->rewardButton = Animated(reward);
    const auto buy = AddButton(root, "Buy", Region::At(Anchor::kRight, {-8, 0}, {110, kTouchSize}), kGreen, "$");
    buy->onClick.Connect(row, &ShopRow::BuyButtonClick);
    row->buyButton = Animated(buy);
    // AddButton() returns the button and not its label, so the label that shows "$" is looked up
    // among its children.
    row->priceText = buy->GetComponentInChildren<Label>();

    // Added after the buttons so that it lies over them, and it takes touches, so a locked row
    // cannot be bought from or claimed.
    row->unavailableImage = AddShape(root, "Unavailable", Region::Fill(), kWell.WithAlpha(0.75f), 20);
    row->unavailableImage->blocksTouches = true;
    AddImage(row->unavailableImage->GetObject(), "Lock", Region::At(Anchor::kRight, {-74, 0}, Vec2{60}), Icon("lock"));

    // Money can change while the shop is open, so each row listens for itself.
    Bind(News::CurrencyChange(), row, &ShopRow::OnCurrencyChange);
    const auto cheer = [](Ref<ShopRow>) { SoundManager::Instance()->PlaySound(SoundSlot::kUpgradeChosen); };
    row->onBuyComplete.Connect(row, cheer);
    row->onRewardComplete.Connect(row, cheer);
}

// View has to be a ShopRow, as Furnish() takes it as one. The row is returned so that the caller
// can set what only its kind of view has, such as the upgrade type.
template <class View>
Ref<View> AddRow(const Sheet& shop, int index, Ref<CharacterItem> item, const std::string& title, const Sprite& icon) {
    // Index 0 is at the top, and index 3 starts 318 units down.
    const float depth = static_cast<float>(index) * (kRowHeight + kRowGap);
    const auto row = AddWell(shop.body, title, Region::Band(Anchor::kTop, -depth, kRowHeight)).AddComponent<View>();
    row->item.idleItem = item;
    row->item.title = title;
    Furnish(row, icon);
    return row;
}

/// Two rows, from `index` on.
void AddStatRows(const Sheet& shop, int index, Ref<CharacterItem> item, const std::string& whose) {
    // Both rows share one item and differ only in the upgrade type, which tells the view what it
    // sells.
    AddRow<CharacterUpgradeView>(shop, index, item, whose + " load", Icon("capacity"))->item.upgradeType =
        CharacterUpgradeType::CollectCapacity;
    AddRow<CharacterUpgradeView>(shop, index + 1, item, whose + " speed", Icon("speed"))->item.upgradeType =
        CharacterUpgradeType::MovementSpeed;
}

} // namespace

// The row count given to AddShop() must match the rows added below. The icons are those of the
// lavender and oil items, not of the helpers.
Ref<Popup> AddHirePopup(Object& canvas) {
    const Catalogue& items = Catalogue::Current();
    const Sheet shop = AddShop(canvas, "Hire", "HELPERS", 2, kPink);
    AddRow<CharacterHireView>(shop, 0, items.picker, "Picker", items.lavender->icon);
    AddRow<CharacterHireView>(shop, 1, items.porter, "Porter", items.oil->icon);
    return shop.popup;
}

// Each call of AddStatRows() fills two places, so the second starts at index 2, and together they
// make the 4 rows that the height is reckoned for.
Ref<Popup> AddUpgradesPopup(Object& canvas) {
    const Catalogue& items = Catalogue::Current();
    const Sheet shop = AddShop(canvas, "Upgrades", "UPGRADES", 4, kPurple);
    AddStatRows(shop, 0, items.player, "Your");
    AddStatRows(shop, 2, items.picker, "Helper");
    return shop.popup;
}

// The seller's upgradeType must be set beforehand, as it picks the table that the stars are
// counted from. The stars are appended to the seller's list, so build only one view for each
// seller.
void AddLevelPopup(Object& canvas, BuildingUpgradePopup& seller, const BuildingItem& item) {
    constexpr float kStarStep = 84;
    constexpr Vec2 kSize{420, 430};
    // With 84 units a star, a width of 420 holds five, and a longer table stops the build here.
    static_assert(kStarStep * BuildingRow::kMostLevels <= kSize.x, "a star for each level of the table");
    const Sheet sheet = AddSheet(canvas, item.id, {.size = kSize, .tone = kPurple});
    seller.popup = sheet.popup;
    seller.levelText = sheet.title;
    seller.itemOpenDuration = 0.15f;
    AddImage(sheet.body, "Picture", Region::At(Anchor::kTop, {0, 14}, Vec2{160}), item.icon);
    const int levels = item.upgrades.at(seller.upgradeType).SlotCount();
    for (int i = 0; i < levels; ++i) {
        // Centres the stars around 0. Three levels give -84, 0 and 84, and four give -126, -42, 42
        // and 126.
        const float x = kStarStep * static_cast<float>(2 * i + 1 - levels) / 2;
        Object& star = AddElement(sheet.body, "Star", Region::Centered(Vec2{72}, {x, -4}));
        AddImage(star, "Empty", Region::Fill(6), Glyph("star"), kGrey.face);
        // Lies over the empty star and fills the whole element, so showing or hiding this image
        // alone is enough to switch a star.
        AddImage(star, "Earned", Region::Fill(), Icon("star"));
        seller.stars.emplace_back(star);
    }
    seller.descriptionText = AddLabel(sheet.body, "Gain", Region::Band(Anchor::kBottom, 88, 36), "", Body(25));
    const auto button = AddButton(sheet.body, "Buy", Region::At(Anchor::kBottom, {}, {220, 80}), kGreen, "$");
    button->onClick.Connect(&seller, &BuildingUpgradePopup::UpgradeButtonClick);
    seller.upgradeButton = Animated(button);
}

// The zone sits on the popup's own object and is returned, so that the caller can connect the
// reward to onRewardComplete.
Ref<RewardPopupZone> AddOfferPopup(Object& canvas, std::string title, std::string detail, const Sprite& picture) {
    const Sheet sheet = AddSheet(canvas, "Offer", {.title = std::move(title), .size = {420, 420}, .tone = kYellow});
    const auto offer = sheet.popup->GetObject().AddComponent<RewardPopupZone>();
    offer->popup = sheet.popup;
    offer->titleText = sheet.title;
    AddRays(sheet.body, Region::At(Anchor::kTop, {0, 14}, Vec2{220}), kYellow.light);
    AddImage(sheet.body, "Picture", Region::At(Anchor::kTop, {0, -16}, Vec2{160}), picture);
    offer->detailText =
        AddLabel(sheet.body, "Detail", Region::Band(Anchor::kBottom, 92, 40), std::move(detail), Body(27));
    const auto button =
        AddButton(sheet.body, "Claim", Region::At(Anchor::kBottom, {}, {230, 80}), kBlue, "FREE", Icon("video"));
    offer->rewardButton = Animated(button);
    button->onClick.Connect(offer, [offer] {
        // The button can still be hit while the popup closes.
        if (offer->popup->state == Popup::State::Showing) {
            // Hiding comes first, so that the check above turns down a second tap and the reward
            // is raised once for each showing.
            offer->popup->Hide();
            offer->onRewardComplete.Raise();
        }
    });
    return offer;
}

void AddTrashPanel(Object& canvas, Ref<IdleStack> stack) {
    const auto trash = AddElement<TrashUI>(canvas, "TrashPanel");
    // The box is wider than the button by a screen margin on either side, which keeps the centred
    // button off the screen's edge.
    Object& content =
        AddElement(trash->GetObject(), "Content",
                   Region::At(Anchor::kBottomRight, {0, 40}, {kTouchSize + 2 * kScreenMargin, kTouchSize}));
    AddIconButton(content, "Trash", Region::Centered(Vec2{kTouchSize}), kRed, Glyph("trash"))
        ->onClick.Connect(trash, &TrashUI::TrashClick);
    trash->content = RectOf(content);
    trash->stacksToTrash = {stack};
    trash->showFeedbacks = trash->GetObject().AddComponent<FeedbackPlayer>();
    trash->showFeedbacks->Add<PositionEffect>(content.GetTransform());
    const auto slide = trash->showFeedbacks->Find<PositionEffect>();
    // Both ends start at the place where the content was laid out, so its region has to be set
    // before this is read.
    slide->origin = slide->destination = {trash->content->AnchoredPosition(), 0};
    // Runs at each removal, but the panel stays up until the stack reports zero.
    stack->onItemRemove.Connect(trash, [trash, stack] {
        if (stack->CurrentCapacity() == 0) {
            trash->Hide();
        }
    });
}

} // namespace Game::Farm
