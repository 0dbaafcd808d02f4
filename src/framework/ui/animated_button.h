#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"
#include "framework/prelude.h"

namespace VeskStudio {

/// Makes the `Button` on its object sink while it is pressed, and gives it a look for being disabled.
class AnimatedButton final : public Component, public IPointerHandler {
public:
    /// How far it sinks, in UI units.
    float clickDownButtonPos = 10;
    /// Whether `SetIsEnabled` also switches the button's `interactable`.
    bool toggleInteractable = true;
    /// When unset, the nearest image on this object or above.
    Ref<Image> backgroundImage;
    /// Optional.
    Ref<Image> titleBackgroundImage;
    /// When unset, the button's own image.
    Ref<Image> buttonImage;
    MaterialPtr enabledMaterial;
    MaterialPtr disabledMaterial;

    /// Finds the button's parts, once. Whatever needs them calls it.
    void Init();

    /// Whether the button is offered to the player. Not to be confused with the component's `SetEnabled`.
    bool GetIsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);

    /// Does nothing for a button without a label.
    void SetText(std::string text);
    /// Activates or deactivates the button's direct children.
    void ShowContent(bool show);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { Rise(); }
    void OnPointerExit(const PointerEvent& event) override { Rise(); }

private:
    void OnEnable() override { Init(); }
    void OnDisable() override { Rise(); }

    void Rise();

    Ref<Button> _button;
    Ref<Label> _labelText;
    std::vector<Ref<Transform>> _children;
    /// Where it rests; known while it is down. Taken at each press, since a layout may have moved it in between.
    std::optional<Vec2> _initRectPos;
    bool _isEnabled = true;
};

} // namespace VeskStudio
