#pragma once

#include "arcade_idle/zones/fill_bar.h"

namespace VeskStudio::ArcadeIdleSystem {

/// A progress bar in the world, which pops up and sinks away.
class ProgressUI final : public Component {
public:
    Ref<Object> content;
    Ref<Image> fillBarImage;

    /// Without a duration the bar is set at once, and the tween is empty.
    Tween ChangeProgressBar(float progress, float duration) const;
    /// A hidden bar is empty again.
    void ShowHideUI(bool isActive);

private:
    Tween _slide;
};

} // namespace VeskStudio::ArcadeIdleSystem
