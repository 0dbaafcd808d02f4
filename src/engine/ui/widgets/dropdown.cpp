/*
 * Shows the chosen option and, on a tap, builds a list of all options on a canvas of its own above
 * the home canvas. The list lives only while it is open: it is built anew each time from
 * `_options` and `_value`, and destroyed by `Close`. A tap on a row closes the list and then goes
 * through `SetValue`, as a call from code does.
 */
#include "engine/ui/widgets/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/widgets/stock_widgets.h"

namespace Engine {
namespace {

constexpr int kOrderAboveCanvas = 100;
constexpr float kMostRowsInView = 4.5f;
constexpr float kRim = 4;

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list hold indices into the old options.
    Close();
    _options = std::move(options);
    _value = 0;
    Show();
}

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so an empty list gives 0 and not -1. With three options, 7
    // becomes 2.
    const int chosen = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_value, chosen) != chosen) {
        Show();
        onValueChanged.Raise(chosen);
    }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !IsOpen() && !_options.empty()) {
        Object& canvas = GetComponentInParent<Canvas>()->GetObject();
        _list = canvas.BuildChild("Dropdown List", {}, [this](Object& root) { BuildList(root); });
        // `Reveal` needs the sizes of the rows, which were only just created.
        LayOutUiNow();
        const auto view = _list->GetComponentInChildren<ScrollView>();
        // Finds the row by its index, so `BuildList` has to add one row per option, in order.
        view->Reveal(RectOf(view->content->GetTransform().Child(_value).GetObject()));
    }
}

void Dropdown::BuildList(Object& root) {
    const Canvas& home = *GetComponentInParent<Canvas>();
    // Must come before `ListRegion`, which reads the size of this rectangle.
    RectOf(root).SetRegion(Region::Fill());
    root.AddComponent<Canvas>(home.mode)->sortingOrder = home.sortingOrder + kOrderAboveCanvas;
    // The list's place was computed for the old size, so a resize closes it.
    RectOf(root).onResized.Connect(this, &Dropdown::Close);
    root.AddComponent<CanvasRaycaster>();
    // The root fills the canvas, so a tap beside the list lands on this button.
    root.AddComponent<Button>()->onClick.Connect(this, &Dropdown::Close);

    Object& frame =
        AddShape(root, "Frame", ListRegion(RectOf(root)), skin.accent, skin.cornerRadius + kRim)->GetObject();
    AddShape(frame, "Paper", Region::Fill(kRim), skin.field, skin.cornerRadius);
    const auto view = AddScrollView(frame, "Options", Region::Fill(kRim), 0, skin);
    view->verticalScrollbar->GetObject().SetActive(static_cast<float>(_options.size()) > kMostRowsInView);
    for (int index = 0; const std::string& option : _options) {
        const Color color = index == _value ? skin.track : kClear;
        Object& row =
            AddShape(view->content->GetObject(), option, Region::Row(GetRect().Size().y), color, skin.cornerRadius)
                ->GetObject();
        AddLabel(row, "Text", Region::Fill(Insets::Sides(skin.cornerRadius)), option, skin.text);
        // Closes first, so the list is already on its way out when `onValueChanged` is raised.
        row.AddComponent<Button>()->onClick.Connect(this, [this, index] {
            Close();
            SetValue(index);
        });
        ++index;
    }
}

Region Dropdown::ListRegion(const RectTransform& screen) const {
    const Rect own = GetRect().LocalRect();
    // The middle of the dropdown's lower edge, in the coordinates of the list's root.
    const Vec2 foot{
        screen.GetTransform().InverseTransformPoint(GetTransform().TransformPoint({own.Center().x, own.min.y, 0}))};
    const float rows = std::min(static_cast<float>(_options.size()), kMostRowsInView);
    const Vec2 size{own.Size().x, std::min(own.Size().y * rows + 2 * kRim, screen.Size().y)};
    const Vec2 reach = (screen.Size() - size) / 2.0f;
    // Hangs the list `kRim` below the dropdown, but keeps it on the screen. Three rows of 60 give
    // a height of 188, so the centre lies 98 below the foot. On a screen 1000 high the reach is
    // 406: a foot at -450 would put the centre at -548, and it is held at -406.
    return Region::Centered(size, glm::max(glm::min(foot - Vec2{0, size.y / 2 + kRim}, reach), -reach));
}

void Dropdown::Close() {
    if (_list) {
        _list->Destroy();
    }
}

void Dropdown::Show() {
    if (caption) {
        caption->SetText(_options.empty() ? "" : _options[_value]);
    }
}

} // namespace Engine
