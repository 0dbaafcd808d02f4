#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class App;
class Canvas;
class Painter;
class Widget;

/// Runs the UI's share of a frame. While nothing is touched and nothing changes, that is a few comparisons.
class UiSystem final : public Entity {
public:
    explicit UiSystem(App& app);

    static UiSystem& Current();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    /// The canvases that are shown, in the order they were enabled.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    void QueueLayout(Widget& widget);
    /// Lays out the widgets that asked for it, and those that ask as a result.
    void LayOut();

private:
    void RouteInput();
    void Paint(Painter& painter);

    App& _app;
    std::vector<Canvas*> _canvases;
    std::vector<Ref<Widget>> _awaitingLayout;
    Vec2 _screenSize{0};
};

} // namespace Engine
