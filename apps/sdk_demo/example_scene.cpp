/*
 * Builds the demo screen: a header, a scrolling list of action rows, a log below, and a loading
 * page. The builders create the widgets and store references to them in the example component,
 * which holds the behaviour behind the buttons. That component must therefore exist before the
 * rows, the log and the loading page are added. Regions are set by shares of the screen's height
 * and by shared margins, so the list and the log meet at the same share.
 */
#include "apps/sdk_demo/example_scene.h"

#include "apps/sdk_demo/look.h"
#include "services_sdk/samples/tandril_example.h"
#include "services_sdk/tandril.h"

namespace TandrilSDK::Samples {
namespace {

constexpr float kMargin = 14;
constexpr float kHeaderHeight = 64;
/// The share of the screen's height that the log takes.
constexpr float kLogShare = 0.38f;
constexpr float kRowHeight = 56;
constexpr float kRowSpacing = 6;
constexpr float kRowInset = 8;
constexpr Vec2 kButtonSize{112, 42};
// The button's 112 plus 8 on either side make 128, which texts and fields leave free at the right
// of a row.
constexpr float kButtonRoom = kButtonSize.x + 2 * kRowInset;
/// Where a row's value or text field starts, beside its caption.
constexpr float kValueIndent = 150;

// Rich text is off, so that characters which look like markup are shown as they are.
constexpr TextStyle kRowText{
    .size = 20, .color = kInk, .align = TextAlign::Left, .shrinkToFit = true, .richText = false};

WidgetSkin Skin() {
    return {.accent = kAccent, .text = kRowText, .cornerRadius = 11};
}

/// The part of the screen between two shares of its height.
Region Between(float bottom, float top, const Insets& insets) {
    // Only the vertical anchors are replaced, so the region keeps the full width, and the insets
    // count from the new edges. On a screen 1000 high, shares 0 and 0.38 give the lowest 380.
    Region region = Region::Fill(insets);
    region.anchorMin.y = bottom;
    region.anchorMax.y = top;
    return region;
}

// Title and note fill the same line and are kept apart by their alignment, so together they must
// fit its width. An empty note leaves its label blank.
void AddHeading(Object& list, const std::string& title, const std::string& note = {}) {
    Object& heading = AddElement(list, title, Region::Row(34));
    const Region line = Region::Fill({.left = 4, .top = 8, .right = 4});
    AddLabel(heading, "Title", line, title, {.size = 17, .color = kAccent, .bold = true, .align = TextAlign::Left});
    AddLabel(heading, "Note", line, note, {.size = 15, .color = kSoftInk, .align = TextAlign::Right});
}

Ref<Label> AddRowText(Object& row, std::string name, std::string text, float indent = kMargin) {
    return AddLabel(row, std::move(name), Region::Fill({.left = indent, .right = kButtonRoom}), std::move(text),
                    kRowText);
}

/// A row named after its label.
Ref<Row> AddRow(Object& list, const std::string& label, std::string action) {
    Object& plate = AddShape(list, label, Region::Row(kRowHeight), kWhite, 14)->GetObject();
    WidgetSkin skin = Skin();
    skin.text.align = TextAlign::Center;
    const auto row = plate.AddComponent<Row>();
    // The RowLabel goes on the same object as the Label, which is how AddValueRow gets from one to
    // the other.
    row->rowLabel = AddRowText(plate, "Label", label)->GetObject().AddComponent<RowLabel>();
    row->button = AddTextButton(plate, "Button", Region::At(Anchor::kRight, {-kRowInset, 0}, kButtonSize),
                                std::move(action), skin);
    // A click passes through the row, so whoever uses the screen deals with rows and not with
    // their buttons.
    row->button->onClick.Connect(row, &Row::Click);
    return row;
}

/// A row whose label the screen fills with a value, beside a caption that stays.
Ref<Row> AddValueRow(Object& list, const std::string& caption, std::string action) {
    // Turns the label of a plain row into the value: it moves to the right and gets a softer
    // colour, while a second label takes its old place as the caption. The caption may run on
    // beneath the value, so it should fit the 136 units between 14 and 150.
    const auto row = AddRow(list, caption, std::move(action));
    AddRowText(row->GetObject(), "Caption", caption);
    const auto value = row->rowLabel->GetComponent<Label>();
    value->GetRect().SetRegion(Region::Fill({.left = kValueIndent, .right = kButtonRoom}));
    TextStyle style = kRowText;
    style.color = kSoftInk;
    value->SetStyle(style);
    return row;
}

// Rows and headings are added in the order in which the list shows them, and each reference goes
// to the field of the example that stands for that action.
void AddRows(Object& list, TandrilExample& example) {
    AddHeading(list, "NATIVE PLUGIN");
    example.testBridge = AddRow(list, "Test bridge", "Send");
    const Region field =
        Region::Fill({.left = kValueIndent, .top = kRowInset, .right = kButtonRoom, .bottom = kRowInset});
    // The field starts at 150 beside the row's label, and with insets of 8 it is 40 high in a row
    // of 56.
    example.testBridge->inputField = AddInputField(example.testBridge->GetObject(), "Input", field, "Any text", Skin());
    example.alert = AddRow(list, "Alert", "Show");
    example.forceUpdate = AddRow(list, "Forced update", "Show");

    AddHeading(list, "PRIVACY");
    example.cmp = AddRow(list, "Consent form", "Show");
    example.consentStatus = AddValueRow(list, "Consent", "Refresh");
    example.idfa = AddValueRow(list, "Ad id", "Log");
    example.privacyPopup = AddRow(list, "The backend's terms of service", "Show");

    AddHeading(list, "MODULES");
    example.appRating = AddRow(list, "App rating", "Ask");
    example.offlineView = AddRow(list, "Offline view", "Show");
    example.scene2 = AddRow(list, "This scene again", "Load");

    const std::string missing = "no adapter is installed";
    // The adapter is looked up once, while the list is built, so the note does not follow a later
    // change. The rows are added either way.
    AddHeading(list, "ADS", Tandril::AdMediationAdapter() ? "" : missing);
    example.bannerAd = AddRow(list, "Show the banner", "Show");
    example.bannerHideAd = AddRow(list, "Hide the banner", "Hide");
    example.mRecAd = AddRow(list, "Show the rectangle", "Show");
    example.mRecHideAd = AddRow(list, "Hide the rectangle", "Hide");
    example.interAd = AddRow(list, "Interstitial", "Show");
    example.rwAd = AddRow(list, "Rewarded ad", "Show");
    example.rwInterAd = AddRow(list, "Rewarded interstitial", "Show");
    example.mediationDebugger = AddRow(list, "Mediation debugger", "Open");
    // Refers to the button of the rewarded ad's row and makes no second one, so that row has to be
    // built first.
    example.rewardButton = example.rwAd->button;

    AddHeading(list, "PURCHASES", Tandril::IAPAdapter() ? "" : missing);
    example.iapNoads = AddRow(list, "No ads", "Buy");
    example.iapNoadsBundle = AddRow(list, "No ads bundle", "Buy");
    example.restorePurchases = AddRow(list, "Earlier purchases", "Restore");
}

void AddHeader(Object& canvas) {
    Object& header = AddShape(canvas, "Header", Region::Band(Anchor::kTop, 0, kHeaderHeight), kNight)->GetObject();
    // Title and version share this region, one aligned to the left and the other to the right.
    const Region line = Region::Fill(Insets::Sides(kMargin + 4));
    AddLabel(header, "Title", line, "Tandril SDK", {.size = 29, .bold = true, .align = TextAlign::Left});
    AddLabel(header, "Version", line, std::string(Tandril::kSdkVersionString),
             {.size = 19, .color = kMist, .align = TextAlign::Right});
}

Ref<RowLabel> BuildLogRow(Object& root) {
    // The height starts at 0 and comes from the label, which is fitted to its text, so a long
    // message gets a taller row.
    RectOf(root).SetRegion(Region::Row(0));
    const auto label = root.AddComponent<Label>();
    label->SetStyle({.size = 12, .color = Color::Hex(0xD5DDF5), .align = TextAlign::Left, .richText = false});
    label->SetFit(LabelFit::Height);
    return root.AddComponent<RowLabel>();
}

void AddLog(Object& canvas, TandrilExample& example) {
    Object& pane = AddShape(canvas, "Log", Between(0, kLogShare, {}), kNight)->GetObject();
    const WidgetSkin skin{.accent = kSoftInk, .track = kInk};
    example.logScrollRect = AddScrollView(pane, "Scroll", Region::Fill(Insets::Sides(kMargin, kRowInset)), 2, skin);
    // Log rows belong under the scroll view's content, so that they scroll; the template below
    // only tells how to build one.
    example.logsParent = example.logScrollRect->content->GetTransform();
    example.logRowTemplate = {"LogRow", BuildLogRow};
}

void AddLoadingPage(Object& canvas, TandrilExample& example) {
    Object& page = AddTitlePage(canvas, "Loading");
    const auto track = AddShape(page, "Bar", Region::Centered({360, 16}, {0, -40}), kSoftInk, Image::kFullyRound);
    // The whole page is handed over, so that hiding it takes the bar and the progress text along.
    example.loadingContent = page;
    example.loadingImage = AddShape(track->GetObject(), "Fill", Region::Fill(), kAccent, Image::kFullyRound);
    // The fill spans the whole track and is revealed horizontally by its fill amount, so progress
    // does not change its size.
    example.loadingImage->fillMode = FillMode::Horizontal;
    example.loadingText =
        AddLabel(page, "Progress", Region::Centered({480, 30}, {0, -80}), "", {.size = 20, .color = kMist});
}

} // namespace

void BuildExampleScene(Object& root) {
    Object& canvas = AddOverlayCanvas(root, "Canvas")->GetObject();
    // The component lives on an object of its own beside the canvas, and the builders below fill
    // it through this reference.
    TandrilExample& example = *root.Add<TandrilExample>("Example");

    AddShape(canvas, "Backdrop", Region::Fill(), kPaper);
    // On a screen 1000 high the list reaches from 380 + 6 to 1000 - 64 - 6, which is 544 units
    // between the log and the header.
    const Region middle = Between(
        kLogShare, 1, {.left = kMargin, .top = kHeaderHeight + kRowSpacing, .right = kRowInset, .bottom = kRowSpacing});
    AddRows(AddScrollView(canvas, "Rows", middle, kRowSpacing, Skin())->content->GetObject(), example);
    AddHeader(canvas);
    AddLog(canvas, example);
    // Comes last, as the backdrop comes first, so that the loading page lies over everything else
    // on the canvas.
    AddLoadingPage(canvas, example);
}

} // namespace TandrilSDK::Samples
