/*
 * Caches the text as set in lines and drops that cache whenever text, style, fit or rectangle
 * changes. `Lines` rebuilds it on the next request, which painting makes. A label that fits its
 * text also requests a layout, where it measures itself and resizes its rectangle.
 */
#include "engine/ui/label.h"

#include "engine/graphics/painter.h"

namespace Engine {

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    Invalidate();
}

void Label::SetFontSize(float size) {
    _style.size = size;
    Invalidate();
}

void Label::SetFit(LabelFit fit) {
    _fit = fit;
    Invalidate();
}

const TextLayout& Label::Lines() const {
    if (!_lines) {
        _lines = LayOutText(_text, _style, GetRect().LocalRect());
    }
    return *_lines;
}

void Label::OnCreate() {
    GetRect().onResized.Connect(this, &Label::Invalidate);
}

void Label::OnEnable() {
    Invalidate();
}

void Label::LayOut() {
    RectTransform& rect = GetRect();
    if (_fit == LabelFit::Both) {
        // The resize comes back through `onResized` and requests another layout. That one measures
        // the same size, which `SetSize` ignores, so the chain ends.
        rect.SetSize(MeasureText(_text, _style));
    } else if (_fit == LabelFit::Height) {
        // The width is kept and decides where the lines wrap; only the height follows the text.
        rect.SetSize({rect.Size().x, MeasureText(_text, _style, rect.Size().x).y});
    }
}

void Label::Paint(Painter& painter, const Color& tint) const {
    painter.Text(Lines(), tint);
}

void Label::Invalidate() {
    _lines.reset();
    if (_fit != LabelFit::None) {
        RequestLayout();
    }
}

Ref<Label> AddLabel(Object& parent, std::string name, const Region& region, std::string text, const TextStyle& style) {
    const auto label = AddElement<Label>(parent, std::move(name), region);
    label->SetStyle(style);
    label->SetText(std::move(text));
    return label;
}

} // namespace Engine
