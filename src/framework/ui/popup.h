#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// A box that scales in over a dimmed screen. It starts hidden; its own object stays active throughout.
/// All popups share one overlay fade: showing or hiding one stops that of any other where it is.
class Popup : public Component {
public:
    enum class State { Hidden, Showing };

    Ref<Image> overlay;
    Ref<RectTransform> popupContent;
    /// Optional.
    Ref<Button> closeButton;
    float showDuration = 0.5f;
    float hideDuration = 0.35f;
    float showAlpha = 0.4f;
    Ease showEase = Ease::OutBack;
    Ease hideEase = Ease::InBack;
    State state = State::Hidden;

    Signal<> onWillShow;
    Signal<> onDidShow;
    Signal<> onWillHide;
    Signal<> onDidHide;

    void OnCreate() override;
    void OnStart() override;

    /// Animated and with notifications. Each does nothing when the popup is in that state already.
    virtual void Show();
    virtual void Hide();

    void Show(bool animated, bool withoutNotify);
    void Hide(bool animated, bool withoutNotify);

    void CloseButtonClick() { Hide(); }

private:
    void BeginChange(State newState, const Signal<>& announcement, bool withoutNotify);

    Vec3 _initialScale = kOne;
    Tween _scaling;
};

} // namespace VeskStudio
