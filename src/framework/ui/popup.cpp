/*
 * Shows and hides a box by fading an overlay and scaling the content. The overloads without
 * parameters check `state` and pass on to those with two, which do the work: `BeginChange` stops
 * running tweens and announces the change, then a shared `finish` ends it, either after the
 * scaling or immediately.
 */
#include "framework/ui/popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"

namespace VeskStudio {
namespace {

constexpr const char* kOverlayTweenId = "overlay";

void Notify(const Signal<>& signal, bool withoutNotify) {
    if (!withoutNotify) {
        signal.Raise();
    }
}

} // namespace

void Popup::OnCreate() {
    // Read before any tween changes the scale, since every later show grows to this size.
    _initialScale = popupContent->GetTransform().LocalScale();
    // Calls the overload with two parameters because `state` is Hidden from the start, so `Hide()`
    // would return without doing anything.
    Hide(false, true);
}

void Popup::OnStart() {
    if (closeButton) {
        closeButton->onClick.Connect(this, &Popup::CloseButtonClick);
    }
}

void Popup::Show() {
    if (state != State::Showing) {
        Show(true, false);
    }
}

void Popup::Hide() {
    if (state != State::Hidden) {
        Hide(true, false);
    }
}

void Popup::Show(bool animated, bool withoutNotify) {
    Transform& content = popupContent->GetTransform();
    content.GetObject().SetActive(true);
    BeginChange(State::Showing, onWillShow, withoutNotify);

    const auto finish = [this, withoutNotify] { Notify(onDidShow, withoutNotify); };
    if (animated) {
        FadeTo(overlay, showAlpha, showDuration).WithId(kOverlayTweenId);
        _scaling = ScaleTo(content, _initialScale, showDuration).From(kZero).With(showEase).Then(this, finish);
    } else {
        overlay->SetAlpha(showAlpha);
        content.SetLocalScale(_initialScale);
        finish();
    }
}

void Popup::Hide(bool animated, bool withoutNotify) {
    BeginChange(State::Hidden, onWillHide, withoutNotify);

    // The content is deactivated only at the end, so that it stays visible while it shrinks.
    const auto finish = [this, withoutNotify] {
        popupContent->GetObject().SetActive(false);
        Notify(onDidHide, withoutNotify);
    };
    if (animated) {
        FadeTo(overlay, 0, hideDuration).WithId(kOverlayTweenId);
        Transform& content = popupContent->GetTransform();
        _scaling = ScaleTo(content, kZero, hideDuration).From(_initialScale).With(hideEase).Then(this, finish);
    } else {
        overlay->SetAlpha(0);
        finish();
    }
}

// The state changes before the announcement, so a listener already reads the new one. Old tweens
// are stopped first, so that they do not compete with the new ones.
void Popup::BeginChange(State newState, const Signal<>& announcement, bool withoutNotify) {
    state = newState;
    KillTweensWithId(kOverlayTweenId);
    _scaling.Kill();
    Notify(announcement, withoutNotify);
}

} // namespace VeskStudio
