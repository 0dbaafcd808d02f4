/*
 * Collects log lines in a bounded queue and shows them in a popup that is built when first
 * enabled. Changes only mark the view stale; the late update then refreshes it at most once a
 * frame, however many lines came in. The badge and the window take turns: SetOpen shows one and
 * hides the other. Recording goes on while the popup is off, so earlier lines are there when it is
 * enabled.
 */
#include "engine/ui/debug_console.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/stock_widgets.h"

namespace Engine {
namespace {

constexpr int kSortingOrder = 30000;
constexpr int kSmallestFont = 8;
constexpr int kLargestFont = 64;
constexpr std::size_t kLongestLineShown = 500;
constexpr float kMargin = 12;
constexpr Vec2 kButtonSize{132, 72};
constexpr Color kBackdrop = Color::Hex(0x1B1D26, 0.94f);
constexpr Color kPlate = Color::Hex(0x3C4154);

Color ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return Color::Hex(0xE6E9F2);
        case LogLevel::Warning: return Color::Hex(0xFFD166);
        // Every other level is red, which matches how Refresh counts them.
        default: return Color::Hex(0xFF7B84);
    }
}

} // namespace

DebugConsole::DebugConsole(App& app) {
    app.onLog.Connect(this, &DebugConsole::Record);
    app.On(Phase::LateUpdate, [this] {
        // The flag is cleared only while the popup is enabled, so changes made while it is off are
        // still shown later.
        if (_popupEnabled && std::exchange(_isStale, false)) {
            Refresh();
        }
    });
}

void DebugConsole::SetPopupEnabled(bool enabled) {
    _popupEnabled = enabled;
    if (enabled && !_view) {
        _view = Scenes::Current().Kept().Root().BuildChild("DebugConsole", {}, [this](Object& root) { Build(root); });
    }
    // If the popup is switched off before it was ever on, there is no view, and SetOpen must not
    // run: the window and badge it uses are set in Build.
    if (_view) {
        _view->SetActive(enabled);
        SetOpen(false);
    }
}

void DebugConsole::SetFontSize(int size) {
    _fontSize = Clamp(size, kSmallestFont, kLargestFont);
    _isStale = true;
}

void DebugConsole::Clear() {
    _lines.clear();
    _isStale = true;
}

void DebugConsole::Record(const LogLine& line) {
    // At 100 lines the oldest makes way for the new one.
    if (_lines.size() == kCapacity) {
        _lines.pop_front();
    }
    _lines.push_back(line);
    _isStale = true;
}

void DebugConsole::Build(Object& root) {
    const WidgetSkin skin{.accent = kPlate, .track = kClear};
    Object& canvas = AddOverlayCanvas(root, "Canvas", kSortingOrder)->GetObject();

    const auto badge =
        AddTextButton(canvas, "Badge", Region::At(Anchor::kBottomLeft, Vec2{kMargin}, kButtonSize), "", skin);
    badge->onClick.Connect(this, [this] { SetOpen(true); });
    _badge = badge->GetObject();
    // The button is made without text; Refresh writes the counts into its label.
    _counts = badge->GetComponentInChildren<Label>();

    const auto backdrop = AddShape(canvas, "Window", Region::Fill(), kBackdrop);
    // Keeps taps on the open list from reaching what lies behind it.
    backdrop->blocksTouches = true;
    _window = backdrop->GetObject();
    AddTextButton(*_window, "Clear", Region::At(Anchor::kTopLeft, {kMargin, -kMargin}, kButtonSize), "Clear", skin)
        ->onClick.Connect(this, &DebugConsole::Clear);
    AddTextButton(*_window, "Close", Region::At(Anchor::kTopRight, Vec2{-kMargin}, kButtonSize), "Close", skin)
        ->onClick.Connect(this, [this] { SetOpen(false); });
    // The second inset is 72 + 2 * 12 = 96 units: the button row with a margin above and below.
    const Insets belowButtons{kMargin, kButtonSize.y + 2 * kMargin, kMargin, kMargin};
    _list = AddScrollView(*_window, "Lines", Region::Fill(belowButtons), kMargin / 2, skin);
}

void DebugConsole::SetOpen(bool open) {
    _window->SetActive(open);
    _badge->SetActive(!open);
    // Refresh leaves the rows alone while the window is closed, so they must be brought up to date
    // on opening.
    _isStale = true;
}

void DebugConsole::Refresh() {
    const auto infos = std::ranges::count(_lines, LogLevel::Info, &LogLine::level);
    const auto warnings = std::ranges::count(_lines, LogLevel::Warning, &LogLine::level);
    // Whatever is neither info nor warning counts as an error: 10 lines with 6 infos and 3
    // warnings show 1.
    _counts->SetText(fmt::format("{}  <color=yellow>{}</color>  <color=red>{}</color>", infos, warnings,
                                 std::ssize(_lines) - infos - warnings));
    if (!_window->IsActive()) {
        return;
    }

    Transform& rows = _list->content->GetTransform();
    // Read before the rows change, since new rows alter both values. The list follows the newest
    // line if it was scrolled to the end or had nothing to scroll; otherwise the reader's place is
    // left alone.
    const bool followsNewest = _list->VerticalPosition() == 0 || _list->verticalScrollbar->Size() == 1;
    // Rows are reused and never removed, so there are at most as many as the queue can hold. Those
    // left over after a Clear are only hidden.
    while (rows.ChildCount() < std::ssize(_lines)) {
        AddElement<Label>(rows.GetObject(), "Line", {})->SetFit(LabelFit::Height);
    }
    for (int index = 0; index < rows.ChildCount(); ++index) {
        const auto row = rows.Child(index).GetComponent<Label>();
        const bool isUsed = index < std::ssize(_lines);
        row->GetObject().SetActive(isUsed);
        if (isUsed) {
            const LogLine& line = _lines[index];
            row->SetText(line.text.substr(0, kLongestLineShown));
            row->SetStyle({.size = static_cast<float>(_fontSize),
                           .color = ColorOf(line.level),
                           .align = TextAlign::Left,
                           .wrap = true});
        }
    }
    if (followsNewest) {
        // New texts change the height of the rows, so the layout has to be current before the list
        // is scrolled to its end.
        LayOutUiNow();
        _list->SetVerticalPosition(0);
    }
}

} // namespace Engine
