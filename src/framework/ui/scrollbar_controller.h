#pragma once

#include "engine/ui/widgets/scroll_view.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Sits on the bar of the scroll view named "ScrollArea", and hides its track and handle while nothing can scroll.
class ScrollbarController final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<ScrollView> _scrollRect;
};

} // namespace VeskStudio
