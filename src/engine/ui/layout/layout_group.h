#pragma once

#include "engine/ui/widget.h"

namespace Engine {

enum class LayoutAxis { Horizontal, Vertical };

/// How a layout group arranges its children.
struct LayoutRules {
    /// Left to right, or top to bottom.
    LayoutAxis axis = LayoutAxis::Vertical;
    float spacing = 0;
    Insets padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::kCenter;
    /// Makes each child of a column as wide as the column, and each child of a row as high as the row.
    bool stretch = false;
    /// Makes the group just long enough for its children, unless a group above it makes it grow.
    bool fitContent = false;
};

/// Lines up its active child elements, again whenever one comes, goes or changes its size.
/// After only reordering them, call `RequestLayout`.
class LayoutGroup final : public Widget {
public:
    explicit LayoutGroup(const LayoutRules& rules = {}) : _rules(rules) {}

    void SetRules(const LayoutRules& rules);
    const Insets& Padding() const { return _rules.padding; }
    void SetPadding(const Insets& padding);

private:
    void OnCreate() override;
    void OnEnable() override;
    void LayOut() override;

    void OnRectsChanged();
    bool FitsContent() const;

    LayoutRules _rules;
    bool _isArranging = false;
};

/// What one child asks of the layout group above it.
struct LayoutWishes {
    /// Above 0, the child's length is this many shares of what the others leave over.
    float grow = 0;
    Insets margin;
    /// The child keeps its own place, as a backdrop does.
    bool ignore = false;
};

/// Carries a child's wishes. A child without one keeps its own length and has no margin.
class LayoutItem final : public Widget {
public:
    explicit LayoutItem(const LayoutWishes& wishes = {}) : _wishes(wishes) {}

    const LayoutWishes& Wishes() const { return _wishes; }
    void SetWishes(const LayoutWishes& wishes);

private:
    void OnEnable() override { GetRect().NotifyParent(); }

    LayoutWishes _wishes;
};

/// Adds an element that lines up whatever is added to it.
Object& AddLayout(Object& parent, std::string name, const Region& region, const LayoutRules& rules);

} // namespace Engine
