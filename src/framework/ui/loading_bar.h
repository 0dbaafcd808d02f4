#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Shows progress as the fill amount of an image. It starts empty.
class LoadingBar final : public Component {
public:
    /// What `Show` shows and hides.
    Ref<Object> content;
    Ref<Image> backgroundImage;
    Ref<Image> fillImage;

    /// With a duration of 0 the fill is set at once, and the tween returned is empty.
    Tween ChangeProgressBar(float progress, float duration);
    void KillTween() const { _tween.Kill(); }
    void Show(bool isShow) const { content->SetActive(isShow); }

private:
    void OnCreate() override;

    Tween _tween;
};

} // namespace VeskStudio
