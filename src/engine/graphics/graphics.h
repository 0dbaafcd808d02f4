#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/lighting.h"

namespace Engine {

class App;
class Painter;
class Renderer;
struct DrawList;

/// Knows what is on show, and turns it into a draw list when a host asks: `app.Get<Graphics>()`.
/// Frames that nobody draws cost nothing here.
class Graphics {
public:
    explicit Graphics(App& app);
    ~Graphics();

    Lighting lighting;
    /// Raised for every frame that is drawn, for painting what is not a renderer: the UI.
    Signal<Painter&> onPaint;

    /// The app as the main camera sees it now, at the screen's size; without a camera, the overlay alone.
    /// It changes nothing in the game, and the list is good until the next call.
    const DrawList& BuildFrame();

private:
    friend class Renderer;
    struct Workspace;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    App& _app;
    std::vector<Renderer*> _renderers;
    std::unique_ptr<Workspace> _workspace;
};

} // namespace Engine
