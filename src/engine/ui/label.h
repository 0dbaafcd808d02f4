#pragma once

#include <optional>
#include <string>

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Whether a label sizes its rectangle to its text.
enum class LabelFit { None, Height, Both };

/// UTF-8 text in a rectangle. Changing it is cheap: it is set in lines only when it is painted or has to be measured.
class Label final : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    void SetFit(LabelFit fit);

    /// The text as it is set in the rectangle.
    const TextLayout& Lines() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LayOut() override;
    void Paint(Painter& painter, const Color& tint) const override;

    void Invalidate();

    std::string _text;
    TextStyle _style;
    LabelFit _fit = LabelFit::None;
    mutable std::optional<TextLayout> _lines;
};

Ref<Label> AddLabel(Object& parent, std::string name, const Region& region, std::string text, const TextStyle& style);

} // namespace Engine
