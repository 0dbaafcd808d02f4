#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ui/widgets/button.h"

namespace Engine {

class Image;
class Label;

/// A modal dialog in the plain look of the system rather than of the game: a card on a veil that takes every touch.
/// Its texts are shown as they stand, without tags, since they may come from outside.
struct SystemDialog {
    enum class ButtonLook { Main, Other, Link };

    /// The veil, which holds everything.
    Ref<Object> panel;
    Ref<Object> card;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> message;

    /// Adds a button below what is there.
    Ref<Button> AddButton(const std::string& text, ButtonLook look = ButtonLook::Main) const;
};

/// Covers `parent`, an element of an overlay canvas. A long message scrolls.
SystemDialog AddSystemDialog(Object& parent, std::string title, std::string message, Sprite icon = {});

} // namespace Engine
