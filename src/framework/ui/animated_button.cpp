/*
 * Moves a button down on a press and back on release, exit or disabling, and swaps materials with
 * the enabled look. `_initRectPos` links the two movements: it holds the resting place while the
 * button is down and is empty otherwise.
 */
#include "framework/ui/animated_button.h"

#include "framework/extensions/transform_extensions.h"

namespace VeskStudio {

void AnimatedButton::Init() {
    if (_button) {
        return;
    }
    _button = GetComponent<Button>();
    _labelText = GetComponentInChildren<Label>();
    _children = TransformExtensions::GetChildren(GetTransform());
    if (!backgroundImage) {
        backgroundImage = GetComponentInParent<Image>();
    }
    if (!buttonImage) {
        buttonImage = GetComponent<Image>();
    }
}

void AnimatedButton::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // May be called before `OnEnable` has run, so the parts are fetched here first.
    Init();
    if (toggleInteractable) {
        _button->interactable = isEnabled;
    }
    // A button disabled in mid-press goes back to its resting place at once.
    Rise();
    for (const Ref<Image>& image : {buttonImage, backgroundImage, titleBackgroundImage}) {
        if (image) {
            image->material = isEnabled ? enabledMaterial : disabledMaterial;
        }
    }
}

void AnimatedButton::SetText(std::string text) {
    Init();
    if (_labelText) {
        _labelText->SetText(std::move(text));
    }
}

void AnimatedButton::ShowContent(bool show) {
    Init();
    for (const Ref<Transform>& child : _children) {
        child->GetObject().SetActive(show);
    }
}

void AnimatedButton::OnPointerDown(const PointerEvent& event) {
    // A second press while down is ignored. With a rest at y 50 and a sink of 10, it would
    // otherwise record 40 as the resting place.
    if (_button->IsInteractable() && !_initRectPos) {
        _initRectPos = _button->GetRect().AnchoredPosition();
        _button->GetRect().SetAnchoredPosition(*_initRectPos - Vec2{0, clickDownButtonPos});
    }
}

void AnimatedButton::Rise() {
    // Emptying the field as it is read makes a repeat harmless, such as an exit that follows a
    // release.
    if (const auto rest = std::exchange(_initRectPos, std::nullopt)) {
        _button->GetRect().SetAnchoredPosition(*rest);
    }
}

} // namespace VeskStudio
