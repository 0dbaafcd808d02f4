/*
 * Keeps the list of canvases and the queue of widgets waiting for layout, and ties both to the
 * app's frame. Input is routed in one phase and layout is done in another, then once more when the
 * painter calls. Widgets enter the queue through `Widget::RequestLayout`, whose flag
 * `_awaitsLayout` is cleared here.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/app.h"
#include "engine/device/screen.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"

namespace Engine {
namespace {

/// A size travels one level of nesting in a round. Widgets that never agree go on in the next frame.
constexpr int kMaxLayoutRounds = 32;

} // namespace

UiSystem::UiSystem(App& app) : _app(app) {
    app.Get<Input>();
    app.Get<Graphics>().onPaint.Connect(*this, [this](Painter& painter) { Paint(painter); });
    app.On(Phase::UiEvents, [this] { RouteInput(); });
    app.On(Phase::UiLayout, [this] { LayOut(); });
}

UiSystem& UiSystem::Current() {
    return App::Current().Get<UiSystem>();
}

void UiSystem::Add(Canvas& canvas) {
    _canvases.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

void UiSystem::QueueLayout(Widget& widget) {
    _awaitingLayout.emplace_back(widget);
}

void UiSystem::LayOut() {
    // The stored size starts at zero, so the first real screen size counts as a change and fits
    // the canvases.
    if (const Vec2 size = _app.Host<IScreen>().Size(); std::exchange(_screenSize, size) != size) {
        // Walks a copy, since `Add` and `Remove` change `_canvases` itself.
        for (const Ref<Canvas>& canvas : std::vector<Ref<Canvas>>(_canvases.begin(), _canvases.end())) {
            canvas->FitScreen();
        }
    }
    for (int round = 0; round < kMaxLayoutRounds && !_awaitingLayout.empty(); ++round) {
        // Takes the whole queue out first. Requests made during this round land in the emptied
        // queue and wait for the next round.
        for (const Ref<Widget>& widget : std::exchange(_awaitingLayout, {})) {
            if (widget) {
                // Cleared before the call, so that a widget can ask again from within its own
                // `LayOut`.
                widget->_awaitsLayout = false;
                Guarded(widget, [&] { widget->LayOut(); });
            }
        }
    }
}

void UiSystem::RouteInput() {
    const Input& input = _app.Get<Input>();
    // The wheel can turn while nothing is touched, so it is checked separately.
    if (!input.Touches().empty() || input.MouseWheel().y != 0) {
        EventSystem::Current()->Route(input);
    }
}

void UiSystem::Paint(Painter& painter) {
    // Catches requests made since the layout phase, so they show in this frame.
    LayOut();
    for (const Canvas* canvas : _canvases) {
        canvas->Paint(painter);
    }
}

} // namespace Engine
