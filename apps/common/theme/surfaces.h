#pragma once

#include <string>

#include "apps/common/theme/styles.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/button.h"

namespace Game::Theme {

/// A raised, outlined slab to put things on.
Object& AddCard(Object& parent, std::string name, const Region& region, const Tone& tone = kPaper);
/// A sunken patch on a card, such as the back of a row.
Object& AddWell(Object& parent, std::string name, const Region& region, Color color = kWell);
/// Dims all of its parent, and keeps touches from what is behind while it can be seen.
Ref<Image> AddBackdrop(Object& parent);
/// A banner with folded ends, which reach a little beyond the region. Returns its text.
Ref<Label> AddRibbon(Object& parent, std::string name, const Region& region, const Tone& tone, std::string text);
/// A speech bubble whose tail hangs below the region.
Object& AddBubble(Object& parent, std::string name, const Region& region);
/// Slowly turning rays, to stand behind a prize.
Ref<Image> AddRays(Object& parent, const Region& region, Color color);

struct DialogLook {
    std::string title;
    /// Of the card. A width of 480 still fits the narrowest screen; on a low one the dialog shrinks by itself.
    Vec2 size{460, 420};
    Tone tone = kPink;
    bool hasCloseButton = true;
};

/// A card in the middle of its parent, under a ribbon.
struct Dialog {
    /// What to scale or move when it opens and closes.
    Ref<Object> root;
    /// The free part of the card: its size less `kDialogPadding`.
    Ref<Object> body;
    Ref<Label> title;
    Ref<Button> closeButton;
};
inline constexpr Insets kDialogPadding{24, 56, 24, 30};
Dialog AddDialog(Object& parent, std::string name, const DialogLook& look);

} // namespace Game::Theme
