/*
 * Builds a sheet with one card for each look that an area can get, and wires it to the popup
 * component on the same root. A tap on a picture goes first to the popup and then through a shared
 * signal to the component that keeps the cards, which frames the card of that index. When the
 * popup reports that it is initialized, the same component reads the offers from it and fills or
 * hides the cards. Card index, popup button index and offer index must stay the same number.
 */
#include "apps/salon/ui/area_upgrade_view.h"

#include "apps/common/theme/landscape_place.h"
#include "apps/common/theme/theme.h"
#include "apps/salon/builders/channels.h"
#include "salon/areas/improvable_area.h"
#include "salon/earnings/money.h"

namespace Game::Orchidia {
namespace {

using namespace Theme;

// The number of tones sets the number of cards, as the build loop runs over this array.
constexpr std::array kLookTones{kPurple, kBlue, kYellow};
constexpr Vec2 kSheetSize{492, 392};
constexpr float kCardWidth = 142;
constexpr float kCardGap = 9;

/// The parts of a card that change after it was built.
struct Card {
    Ref<SectionButton> section;
    Ref<Object> highlight;
};

/// An icon and a text in one of the two halves of the card's line of gains.
Ref<Label> AddGain(Object& card, std::string name, Vec2 side, std::string_view icon) {
    // Half of the card is 71 wide, and the offset of 82 and height of 34 match the "Gains" well
    // that both halves lie on.
    const Region half = Region::At(side, {0, 82}, {kCardWidth / 2, 34});
    Object& gain = AddElement(card, std::move(name), half);
    AddImage(gain, "Icon", Region::At(Anchor::kLeft, {5, 0}, Vec2{28}), Icon(icon));
    // The left inset of 34 clears the icon, which takes 5 to 33.
    return AddLabel(gain, "Text", Region::Fill({.left = 34}), "", Body(20, kInk, TextAlign::Left));
}

// The signal is taken by reference and kept in the click handler, so it must live as long as the
// button does. It is a member of a component on the popup's root, not of the growing vector of
// cards, so its address stays put while cards are added.
Card AddSectionCard(Object& body, Ref<AreaUpgradePopUp> popUp, int index, Signal<int>& onTriedOn) {
    const Tone& tone = kLookTones.at(index);
    // Counts from the middle card: indexes 0, 1 and 2 give x = -151, 0 and 151. A different number
    // of looks needs another middle than 1.
    const float x = static_cast<float>(index - 1) * (kCardWidth + kCardGap);
    const auto section = AddElement<SectionButton>(body, fmt::format("Section{}", index),
                                                   Region::At(Anchor::kBottom, {x, 0}, {kCardWidth, 272}));
    Object& card = section->GetObject();

    const Region frame = Region::Band(Anchor::kTop, 0, 152);
    Object& highlight = AddElement(card, "Highlight", frame);
    // The negative inset lets the glow stand out 6 units on each side of the frame that the
    // preview fills, so it shows as a border.
    AddShape(highlight, "Glow", Region::Fill(-6), kGreen.face, 32);
    highlight.SetActive(false);
    const auto preview = AddBlankButton(card, "Preview", frame, tone);
    AddWell(preview->GetObject(), "Well", Region::Fill({9, 9, 9, 16}), Lerp(tone.light, kWhite, 0.6f));
    // The picture starts without an image; the section button keeps the reference through which
    // one can be set.
    section->sectionImage = AddImage(preview->GetObject(), "Picture", Region::Fill({8, 6, 8, 14}), {});
    preview->onClick.Connect(popUp, [popUp, index, &onTriedOn] {
        popUp->SelectedPreview(index);
        onTriedOn.Raise(index);
    });

    // The card is 272 high: the picture takes the upper 152 and the gains reach from 82 to 116
    // above the bottom, which leaves 4 units between them.
    AddWell(card, "Gains", Region::Band(Anchor::kBottom, 82, 34));
    section->sectionExtraCurrencyText = AddGain(card, "Money", Anchor::kBottomLeft, "money");
    section->sectionExtraStarText = AddGain(card, "Stars", Anchor::kBottomRight, "star");
    AddButton(card, "Pick", Region::Band(Anchor::kBottom, 0, kTouchSize), kGreen, "PICK")
        ->onClick.Connect(popUp, [popUp, index] { popUp->PurchaseSection(index); });
    return {section, highlight};
}

/// Tells what each offered look brings, and frames the one that is tried on.
class SectionCards final : public Component {
public:
    std::vector<Card> cards;
    Signal<int> onTriedOn;

    void Frame(int triedOn) const {
        // The counter goes up for each card, whether it matches or not, so exactly the card at
        // triedOn is lit and the others go dark. An index outside the cards darkens them all.
        for (int i = 0; const Card& card : cards) {
            card.highlight->SetActive(i++ == triedOn);
        }
    }

    void ShowOffers() const {
        const AreaUpgradePopUp& popUp = *GetComponent<AreaUpgradePopUp>();
        const auto& offered = popUp.OfferedSections();
        // Runs over the cards, not the offers: a card without an offer is hidden, and an offer
        // beyond the last card is not shown. With two offers, cards 0 and 1 stay and card 2 goes.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const SectionButton& section = *cards[i].section;
            section.GetObject().SetActive(i < offered.size());
            if (i < offered.size()) {
                ShowGain(*section.sectionExtraCurrencyText, "", offered[i].extraCurrencyAmount * Money::kThrownRevenue);
                // The stars come from the called area and are the same on each card, while the
                // money differs by offer. An area must therefore be set whenever there are offers.
                ShowGain(*section.sectionExtraStarText, "+", popUp.CalledArea()->areaItem->upgradeStar);
            }
        }
    }

private:
    static void ShowGain(Label& label, std::string_view sign, int amount) {
        label.SetText(fmt::format("{}{}", sign, amount));
        // The label's parent holds the icon too, so a gain of zero or less takes both away instead
        // of showing "+0".
        label.GetTransform().Parent()->GetObject().SetActive(amount > 0);
    }
};

} // namespace

Ref<AreaUpgradePopUp> BuildAreaUpgradePopUp(Object& root) {
    RectOf(root).SetRegion(Region::Fill());
    // Unseen, so that the looks can be judged; it only keeps fingers off the HUD and the joystick.
    AddBackdrop(root)->SetAlpha(0.01f);
    Object& sheet = AddElement(root, "Sheet", Region::Band(Anchor::kBottom, 4, kSheetSize.y + 70));
    // On a low screen it would cover what is tried on, so it stands beside that.
    sheet.AddComponent<LandscapePlace>(Region::At(Anchor::kBottomLeft, {-44, -20}, kSheetSize + Vec2{0, 70}), 0.72f);
    const Dialog dialog = AddDialog(sheet, "Dialog", {.title = "NEW LOOK", .size = kSheetSize, .tone = kPurple});
    AddLabel(*dialog.body, "Hint", Region::Band(Anchor::kTop, 8, 30), "Tap a picture to try it on", Body(21, kSoftInk));

    const auto popUp = root.AddComponent<AreaUpgradePopUp>();
    popUp->animationType = AnimationType::Scale;
    popUp->animateDuration = 0.2f;
    popUp->animateEase = Ease::OutCubic;
    // Only the dialog is handed over for scaling; the backdrop hangs on root, outside of it.
    popUp->scaleTransform = dialog.root->GetTransform();
    popUp->upgradeEventListener = SalonChannels::AreaUpgradeChosen();
    popUp->previewEventListener = SalonChannels::AreaUpgradePreviewed();
    popUp->upgradePopUpDisableEvent = SalonChannels::AreaUpgradePutOff();
    dialog.closeButton->onClick.Connect(popUp, &AreaUpgradePopUp::NonPurchaseButton);

    const auto cards = root.AddComponent<SectionCards>();
    for (int i = 0; i < std::ssize(kLookTones); ++i) {
        cards->cards.push_back(AddSectionCard(*dialog.body, popUp, i, cards->onTriedOn));
        // Pushed in the same order as the cards, so that the index a card reports also finds its
        // button in the popup's list.
        popUp->sectionButtons.push_back(cards->cards.back().section);
    }
    cards->onTriedOn.Connect(cards, &SectionCards::Frame);
    // The offers are read at this signal and not during the build, when the popup has no area yet.
    popUp->onInitialized.Connect(cards, &SectionCards::ShowOffers);
    return popUp;
}

} // namespace Game::Orchidia
