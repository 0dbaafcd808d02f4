/*
 * Builds the upgrade dialog with a page for the player and one for the workers, each a page
 * component with its own content and tab. Both pages share the first and last row, and each adds
 * its own middle row: capacity for the player, hiring for the workers. Taps on a row's button go
 * to its page, which also refreshes its buttons when the currency changes. The popup component
 * must exist before the pages, and a page before its rows and tab, since each is handed to the
 * next.
 */
#include "apps/salon/ui/character_upgrade_view.h"

#include "apps/common/theme/theme.h"
#include "apps/salon/builders/channels.h"
#include "salon/economy/currency_manager.h"
#include "salon/ui/character_upgrade_page.h"
#include "salon/ui/upgrade_section_button.h"

namespace Game::Orchidia {
namespace {

using namespace Theme;

constexpr Vec2 kDialogSize{484, 530};
constexpr float kTabWidth = 212;
constexpr float kRowHeight = 108;
constexpr float kRowGap = 12;
constexpr float kTextLeft = 98;
constexpr float kTextWidth = 172;
constexpr Vec2 kActionSize{146, 76};

struct RowLook {
    const char* name;
    const char* title;
    const char* icon;
};

// Centres a smaller element on the place of the buy button. For a width of 116 the inset is 12 +
// (146 - 116) / 2 = 27, so its middle lies 27 + 58 = 85 from the right edge, just as the button's
// does at 12 + 73.
Region ActionRegion(Vec2 size) {
    return Region::At(Anchor::kRight, {-12 - (kActionSize.x - size.x) / 2, 0}, size);
}

/// Between two progress points, which share the width of the text.
constexpr float kPointGap = 5;
/// Each point is at least as wide as the gap.
constexpr int kMostStatLevels = static_cast<int>((kTextWidth + kPointGap) / (2 * kPointGap));

// Divides the text width evenly and returns the points themselves, each with its "Filled" child
// hidden, so that progress is shown by switching that child on.
std::vector<Ref<Transform>> AddProgressPoints(Object& row, int count) {
    constexpr float kGap = kPointGap;
    // One gap is added to the width because the last point needs none after it. Five points give a
    // step of 177 / 5 = 35.4 and a width of 30.4, and the last one ends at 4 * 35.4 + 30.4 = 172.
    // The max keeps the division defined for a count of 0, which adds no points.
    const float step = (kTextWidth + kGap) / static_cast<float>(std::max(count, 1));
    std::vector<Ref<Transform>> points;
    for (int i = 0; i < count; ++i) {
        const Region place =
            Region::At(Anchor::kLeft, {kTextLeft + step * static_cast<float>(i), -20}, {step - kGap, 20});
        Object& point = AddShape(row, "Point", place, kGrey.face.WithAlpha(0.55f), 7)->GetObject();
        AddShape(point, "Filled", Region::Fill(), kYellow.lip, 7)->GetObject().SetActive(false);
        points.push_back(point.GetTransform());
    }
    return points;
}

// Puts the level that a purchase needs where the buy button is. The number stays empty here, and
// the section gets the whole gate as one object to show or hide.
void AddLevelGate(UpgradeSectionButton& section) {
    Object& gate = AddWell(section.GetObject(), "Gate", ActionRegion({kActionSize.x, 64}), kGrey.light);
    AddImage(gate, "Lock", Region::At(Anchor::kLeft, {8, 0}, Vec2{38}), Icon("lock"));
    AddLabel(gate, "Caption", Region::Centered({44, 40}, {-6, 0}), "LV", Body(24));
    Object& star = AddImage(gate, "Star", Region::At(Anchor::kRight, {-2, 1}, Vec2{60}), Icon("star"))->GetObject();
    section.reachPlayerLevelText = AddLabel(star, "Level", Region::Centered({32, 32}, {0, -1}), "", Headline(24));
    section.reachPlayerLevelContent = gate;
}

// Builds a row and the section component that runs it; Section can be a derived type that holds
// more data. The button, the level gate and the MAX badge share one centre and all are left active
// here, so which of them is seen is up to the section.
template <class Section = UpgradeSectionButton>
Ref<Section> AddRow(Object& page, int index, const RowLook& look, int points) {
    // Rows are 120 apart, so indexes 0, 1 and 2 start 0, 120 and 240 below the top of the page.
    const float depth = static_cast<float>(index) * (kRowHeight + kRowGap);
    Object& row = AddWell(page, look.name, Region::Band(Anchor::kTop, -depth, kRowHeight));
    AddImage(row, "Icon", Region::At(Anchor::kLeft, {12, 0}, Vec2{76}), Icon(look.icon));
    AddLabel(row, "Title", Region::At(Anchor::kLeft, {kTextLeft, 17}, {kTextWidth, 36}), look.title,
             Body(26, kInk, TextAlign::Left));

    const auto section = row.AddComponent<Section>();
    section->progressPoints = AddProgressPoints(row, points);
    section->claimButton = AddButton(row, "Buy", ActionRegion(kActionSize), kGreen, "", Icon("money"));
    // The button is made with an empty caption, and its label is looked up to carry the price. The
    // word template is needed because the type of section depends on the template parameter.
    section->priceText = section->claimButton->template GetComponentInChildren<Label>();
    AddLevelGate(*section);
    section->maxLevel =
        AddBadge(row, "Max", ActionRegion({116, 50}), kYellow, "MAX")->GetTransform().Parent()->GetObject();
    return section;
}

// Fills the page's tab fields, so it must run before a caller touches buttonImage or lockImage.
// The tab starts unpressed and with its lock showing.
void AddTab(Object& body, Ref<CharacterUpgradePage> page, const RowLook& look, Vec2 corner) {
    const auto tab = AddElement<Button>(body, look.name, Region::At(corner, {}, {kTabWidth, kTouchSize}));
    Object& root = tab->GetObject();
    root.AddComponent<PressBounce>();
    tab->onClick.Connect(page, &CharacterUpgradePage::OnActivatePage);

    page->pressedColor = kPink.face;
    page->unpressedColor = kGrey.face;
    page->buttonImage = AddShape(root, "Tab", Region::Fill(), page->unpressedColor, 24);
    AddImage(root, "Icon", Region::At(Anchor::kLeft, {12, 0}, Vec2{54}), Icon(look.icon));
    AddLabel(root, "Title", Region::Fill({.left = 66, .right = 12}), look.title, Headline(27));
    page->lockImage =
        AddImage(root, "Lock", Region::At(Anchor::kTopRight, {10, 14}, Vec2{44}), Icon("lock"))->GetObject();
}

void SellStat(Ref<CharacterUpgradePage> page, const UpgradeSectionButton& section, CharacterUpgradeType stat) {
    // Page and stat are captured by value, as the handler outlives this call; section is only
    // needed to reach the button.
    section.claimButton->onClick.Connect(page, [page, stat] { page->SelectedSection(stat); });
}

/// With its first and its last row.
Ref<CharacterUpgradePage> AddPage(Object& body, Ref<CharacterUpgradePopUp> popUp, CharacterType type, int statLevels) {
    // The page component sits on the body and not on its content, so hiding the content does not
    // deactivate it. The body thus carries two components of this type, and a lookup by type alone
    // cannot tell them apart.
    const auto page = body.AddComponent<CharacterUpgradePage>();
    page->pageType = type;
    page->upgradePopUp = popUp;
    page->upgradeEventListener = SalonChannels::StatUpgraded();
    page->addCharacterEventListener = SalonChannels::AddCharacter();
    page->content = AddElement(body, fmt::format("{}Page", EnumName(type)), Region::Fill({.top = kTouchSize + 18}));

    // Rows 0 and 2 are filled here; index 1 is left for the caller, which must also set
    // capacitySectionButton.
    page->speedSectionButton = AddRow(*page->content, 0, {"Speed", "Walk speed", "speed"}, statLevels);
    page->workSpeedSectionButton = AddRow(*page->content, 2, {"WorkSpeed", "Work speed", "bolt"}, statLevels);
    SellStat(page, *page->speedSectionButton, CharacterUpgradeType::MovementSpeed);
    SellStat(page, *page->workSpeedSectionButton, CharacterUpgradeType::WorkSpeed);
    // Bills keep landing while the popup is open.
    CurrencyManager::Instance()->OnCurrencyChange.Connect(page, &CharacterUpgradePage::RefreshButtons);
    return page;
}

Ref<CharacterUpgradePage> AddPlayerPage(Object& body, Ref<CharacterUpgradePopUp> popUp, const StaffOffers& offers) {
    const auto page = AddPage(body, popUp, CharacterType::Player, offers.statLevels);
    page->capacitySectionButton = AddRow(*page->content, 1, {"Capacity", "Capacity", "capacity"}, offers.statLevels);
    SellStat(page, *page->capacitySectionButton, CharacterUpgradeType::Capacity);

    AddTab(body, page, {"PlayerTab", "YOU", "player"}, Anchor::kTopLeft);
    // The player's page is the one open at first, so its tab gets the pressed colour and loses its
    // lock.
    page->buttonImage->color = page->pressedColor;
    page->lockImage->SetActive(false);
    return page;
}

Ref<CharacterUpgradePage> AddWorkerPage(Object& body, Ref<CharacterUpgradePopUp> popUp, const StaffOffers& offers) {
    const auto page = AddPage(body, popUp, CharacterType::Worker, offers.statLevels);
    // There is a point for each worker price rather than for each stat level: three prices give
    // three points, each 177 / 3 - 5 = 54 wide.
    const auto hire = AddRow<HireSectionButton>(*page->content, 1, {"Hire", "Hire", "worker"},
                                                static_cast<int>(offers.workerCosts.size()));
    hire->workerCosts = offers.workerCosts;
    hire->requiredLevels = offers.requiredLevels;
    // Hiring has a handler of its own and does not go through SellStat, since it is no stat.
    hire->claimButton->onClick.Connect(page, &CharacterUpgradePage::AddButton);
    // The hire row takes the slot that holds capacity on the player's page, so code that works on
    // the page's three sections reaches it as well.
    page->capacitySectionButton = hire;

    AddTab(body, page, {"WorkerTab", "STAFF", "worker"}, Anchor::kTopRight);
    // Both contents fill the same area, so one of them has to start hidden.
    page->content->SetActive(false);
    return page;
}

} // namespace

void StaffOffers::Validate(const JsonReader& json) const {
    // The limit works out as 177 / 10, cut to 17. At 17 levels a point is about 5.4 wide, still
    // more than the gap of 5; at 18 it would be about 4.8.
    json.Require(statLevels > 0 && statLevels <= kMostStatLevels, "statLevels",
                 fmt::format("1 to {}, as many as the popup's rows show", kMostStatLevels));
    // Both lists are indexed by the number of workers, so they must be equally long. Two empty
    // lists pass.
    json.Require(requiredLevels.size() == workerCosts.size(), "requiredLevels", "one level for each of workerCosts");
}

Ref<CharacterUpgradePopUp> BuildCharacterUpgradePopUp(Object& root, const StaffOffers& offers) {
    RectOf(root).SetRegion(Region::Fill());
    // Light, so that the HUD still shows what there is to spend.
    AddBackdrop(root)->SetAlpha(0.35f);
    const Dialog dialog = AddDialog(root, "Dialog", {.title = "UPGRADES", .size = kDialogSize});
    dialog.root->AddComponent<Flourish>(Flourish::Kind::PopIn);

    const auto popUp = root.AddComponent<CharacterUpgradePopUp>();
    popUp->animationType = AnimationType::Fade;
    popUp->animateDuration = 0.15f;
    // The group sits on root, above both the backdrop and the dialog, so that they fade together.
    popUp->canvasGroup = root.AddComponent<CanvasGroup>();
    popUp->playerPage = AddPlayerPage(*dialog.body, popUp, offers);
    popUp->workerPage = AddWorkerPage(*dialog.body, popUp, offers);
    dialog.closeButton->onClick.Connect(popUp, &CharacterUpgradePopUp::HidePage);
    return popUp;
}

} // namespace Game::Orchidia
