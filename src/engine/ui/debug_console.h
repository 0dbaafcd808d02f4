#pragma once

#include <deque>

#include "engine/core/log.h"
#include "engine/ui/label.h"

namespace Engine {

class App;
class ScrollView;

/// The log on screen: `app.Get<DebugConsole>()`. It keeps the latest lines from then on. Its popup is a small badge
/// that counts them; a tap on that opens the list.
class DebugConsole final : public Entity {
public:
    static constexpr std::size_t kCapacity = 100;

    explicit DebugConsole(App& app);

    bool IsPopupEnabled() const { return _popupEnabled; }
    /// Off, which is how it starts, also closes the list.
    void SetPopupEnabled(bool enabled);

    int FontSize() const { return _fontSize; }
    /// Kept within what can be read.
    void SetFontSize(int size);

    void Clear();

private:
    void Record(const LogLine& line);
    void Build(Object& root);
    void SetOpen(bool open);
    void Refresh();

    std::deque<LogLine> _lines;
    int _fontSize = 16;
    bool _popupEnabled = false;
    bool _isStale = false;
    Ref<Object> _view;
    Ref<Object> _badge;
    Ref<Label> _counts;
    Ref<Object> _window;
    Ref<ScrollView> _list;
};

} // namespace Engine
