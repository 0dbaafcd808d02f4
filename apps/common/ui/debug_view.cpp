/*
 * Builds the debug panel: a backdrop, a tall dialog and a scrolling list of rows that call into
 * the panel. `Rows` makes the two kinds of row, a line of buttons and a range with title, value,
 * slider and reset button. AddRows() fills the list from top to bottom and stores the fields the
 * panel needs to read. The builder connects clicks and edits to panel methods, and hands the panel
 * its shared channels before any row exists.
 */
#include "apps/common/ui/debug_view.h"

#include "apps/common/shell/channels.h"
#include "apps/common/theme/theme.h"
#include "engine/ui/debug_console.h"
#include "framework/settings/game_settings.h"
#include "framework/ui/scrollbar_controller.h"

namespace Game {
namespace {

using namespace Theme;

constexpr float kGap = 8;
constexpr float kWidth = 490;
constexpr int kQuickMoney = 1000;

struct Range {
    std::string title;
    float initial;
    float min;
    float max;
};

/// Builds the rows of the panel's list, one under the other.
class Rows {
public:
    // Keeps references only, so the panel and the list must outlive it. It is needed just while
    // the rows are built.
    Rows(EditorPanel& panel, Object& list) : _panel(panel), _list(list) {}

    Object& AddLine(std::string name) const {
        return AddLayout(_list, std::move(name), Region::Row(kTouchSize),
                         {.axis = LayoutAxis::Horizontal, .spacing = kGap});
    }

    /// Adds a button that shares its line evenly with the others, and returns its click.
    static Signal<>& AddAction(Object& line, const std::string& text, const Tone& tone) {
        const auto button = AddButton(line, text, Region::Row(kTouchSize), tone, text);
        // Equal grow values split the spare width of a line evenly; an item with 2 gets twice the
        // share.
        button->GetObject().AddComponent<LayoutItem>(LayoutWishes{.grow = 1});
        button->GetComponentInChildren<Label>()->SetFontSize(24);
        return button->onClick;
    }

    Ref<RangeInputField> AddRange(const Range& range) const {
        // Two touch rows and a gap make 152 units: title, value and reset button above, the slider
        // below.
        Object& well = AddWell(_list, range.title, Region::Row(2 * kTouchSize + kGap));
        const auto field = well.AddComponent<RangeInputField>();
        // Stretches with the well but stays 232 narrower: 20 on the left and 212 on the right. The
        // latter holds the value (116), the reset button (72) and three gaps of 8, so changing one
        // of these sizes means changing this number too.
        const Region titleRegion{
            Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTopLeft, {20, -kGap}, {-232, kTouchSize}};
        field->titleText = AddLabel(well, "Title", titleRegion, "", Body(24, kInk, TextAlign::Left));
        const Region valueRegion = Region::At(Anchor::kTopRight, {-kTouchSize - 2 * kGap, -kGap}, {116, kTouchSize});
        field->inputField = AddInputField(well, "Value", valueRegion, "0", Skin());
        field->slider = AddSlider(well, "Slider", Region::Band(Anchor::kBottom, 0, kTouchSize, kGap), Skin());
        field->slider->wholeNumbers = true;
        const auto reset = AddIconButton(well, "Reset", Region::At(Anchor::kTopRight, Vec2{-kGap}, Vec2{kTouchSize}),
                                         kPurple, Glyph("replay"));

        field->title = range.title;
        field->initialValue = range.initial;
        field->sliderMinValue = range.min;
        field->sliderMaxValue = range.max;
        // Runs once the title, start value and limits are set, but before the connections below.
        // What it changes therefore does not travel through them to the panel, whose own reference
        // to this field is assigned only after the return.
        field->OnValueChange();
        field->slider->onValueChanged.Connect(field, &RangeInputField::OnSliderChanged);
        field->inputField->onEndEdit.Connect(field, &RangeInputField::OnInputFieldChanged);
        reset->onClick.Connect(field, &RangeInputField::OnResetButtonClick);
        // Ranges share this one handler of the panel.
        field->onRangeInputFieldChanged.Connect(&_panel, &EditorPanel::OnRangeInputFieldChanged);
        return field;
    }

private:
    EditorPanel& _panel;
    Object& _list;
};

void AddRows(Ref<EditorPanel> panel, const Rows& rows) {
    Object& level = rows.AddLine("Level");
    WidgetSkin onPaper = Skin();
    // The value fields of ranges are white on a well, but this dropdown lies straight on the pale
    // card, so it takes the colour of a well to stand out.
    onPaper.field = kWell;
    panel->levelsDropdown = AddDropdown(level, "Levels", Region::Row(kTouchSize), onPaper);
    panel->levelsDropdown->GetObject().AddComponent<LayoutItem>(LayoutWishes{.grow = 2});
    Signal<>& load = Rows::AddAction(level, "LOAD", kGreen);
    // Two handlers share one click: the first loads the level, the second closes the panel.
    load.Connect(panel, &EditorPanel::LoadLevelButtonTapped);
    load.Connect(panel, &EditorPanel::CloseButtonTapped);

    panel->moneyInputField = rows.AddRange({"Money", 500, 0, 10000});
    Object& money = rows.AddLine("Earn");
    Rows::AddAction(money, "ADD MONEY", kGreen).Connect(panel, &EditorPanel::MoneyAddClick);
    // Earns a fixed amount and leaves the money range above alone. The lambda holds its own copy
    // of the panel reference, as it runs long after this function has returned.
    Rows::AddAction(money, fmt::format("+{}", kQuickMoney), kYellow).Connect(panel, [panel] {
        panel->EarnMoney(kQuickMoney);
    });

    Object& tutorial = rows.AddLine("Onboarding");
    Rows::AddAction(tutorial, "START INTRO", kBlue).Connect(panel, &EditorPanel::StartOnboarding);
    Rows::AddAction(tutorial, "FINISH INTRO", kBlue).Connect(panel, &EditorPanel::FinishOnboarding);

    // Settings are read once, while the panel is built; later changes made elsewhere do not show
    // up in these start values.
    const GameSettings& settings = GameSettings::Current();
    panel->playerSpeedInputField = rows.AddRange({"Player speed", settings.followerSpeed, 0, 30});
    panel->thirdPersonForwardSpeedInputField =
        rows.AddRange({"Forward speed", settings.thirdPersonForwardSpeed, 1, 20});
    panel->thirdPersonMaxDegreeDeltaInputField =
        rows.AddRange({"Turn rate", settings.thirdPersonMaxDegreeDelta, 90, 1440});
    // The console's size is converted because ranges work in floats.
    const auto fontSize = static_cast<float>(App::Current().Get<DebugConsole>().FontSize());
    panel->debuggerFontInputField = rows.AddRange({"Log font size", fontSize, 10, 40});

    Object& tools = rows.AddLine("Tools");
    Rows::AddAction(tools, "TOGGLE LOG", kPurple).Connect(panel, &EditorPanel::ToggleDebugButton);
    Signal<>& clear = Rows::AddAction(tools, "CLEAR SAVES", kRed);
    clear.Connect(panel, &EditorPanel::ClearSaveDataClick);
    clear.Connect(panel, &EditorPanel::CloseButtonTapped);
}

} // namespace

Ref<EditorPanel> AddEditorPanel(Object& canvas) {
    const auto panel = AddElement<EditorPanel>(canvas, "DebugPanel");
    panel->onSetMoney = Channels::SetMoney();
    panel->onTutorialStart = Channels::TutorialStart();
    panel->onTutorialDone = Channels::TutorialDone();

    // Added before the dialog, so that it lies behind it.
    AddBackdrop(panel->GetObject());
    const Dialog dialog =
        AddDialog(panel->GetObject(), "Dialog", {.title = "DEBUG", .size = {kWidth, 0}, .tone = kPurple});
    // Replaces the centred region of AddDialog(), whose height of 0 was only a placeholder. The
    // root now spans from 4% to 96% of the panel's height, so 920 units of 1000, and the card
    // inside stretches with it.
    RectOf(*dialog.root).SetRegion({.anchorMin = {0.5f, 0.04f}, .anchorMax = {0.5f, 0.96f}, .size = {kWidth, 0}});
    // The look above leaves `hasCloseButton` at its default of true, so the button exists.
    dialog.closeButton->onClick.Connect(panel, &EditorPanel::CloseButtonTapped);

    const auto list = AddScrollView(*dialog.body, "ScrollArea", Region::Fill(), kGap, Skin());
    list->verticalScrollbar->GetObject().AddComponent<ScrollbarController>();
    AddRows(panel, Rows(*panel, list->content->GetObject()));
    return panel;
}

} // namespace Game
