/*
 * Arranges child rectangles in a row or column in two passes: the first adds up the fixed lengths
 * and the shares of growing children, the second places each child at a moving cursor. Between
 * them the group may resize itself to its content. Signals from its own rectangle and its children
 * request the next arrangement, and a flag mutes them while the group itself is moving things.
 */
#include "engine/ui/layout/layout_group.h"

#include <algorithm>

namespace Engine {
namespace {

struct Member {
    RectTransform* rect;
    LayoutWishes wishes;
};

std::vector<Member> MembersOf(const Transform& group) {
    std::vector<Member> members;
    for (const Transform* child : group.Children()) {
        const Ref<RectTransform> rect = Running<RectTransform>(child->GetObject());
        const Ref<LayoutItem> item = Running<LayoutItem>(child->GetObject());
        // A child without an item gets the default wishes: no growth, no margin, not ignored.
        const LayoutWishes wishes = item ? item->Wishes() : LayoutWishes{};
        if (rect && !wishes.ignore) {
            members.push_back({rect.Get(), wishes});
        }
    }
    return members;
}

/// Gives `rect` a fixed size, with its top left corner `corner` right of and below its parent's.
void PlaceFromTopLeft(RectTransform& rect, Vec2 corner, Vec2 size) {
    // The offset is negated because regions have y up while `corner` counts downward. Converting
    // to the child's own pivot at the end keeps the point it turns about and scales from.
    const Region region{Anchor::kTopLeft, Anchor::kTopLeft, Anchor::kTopLeft, {corner.x, -corner.y}, size};
    rect.SetRegion(region.WithPivot(rect.GetRegion().pivot));
}

} // namespace

void LayoutGroup::SetRules(const LayoutRules& rules) {
    _rules = rules;
    RequestLayout();
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _rules.padding = padding;
    RequestLayout();
}

void LayoutGroup::OnCreate() {
    GetRect().onResized.Connect(this, &LayoutGroup::OnRectsChanged);
    GetRect().onChildrenChanged.Connect(this, &LayoutGroup::OnRectsChanged);
}

void LayoutGroup::OnEnable() {
    RequestLayout();
}

void LayoutGroup::OnRectsChanged() {
    // `LayOut` resizes the group and its children, which raises the very signals that lead here.
    // Without this check each arrangement would request another.
    if (!_isArranging) {
        RequestLayout();
    }
}

// A group that an outer group stretches along the same axis must not shrink back to its content,
// or the two would fight over its length. An outer group that fits its own content hands out no
// growth, so the question is passed up the chain.
bool LayoutGroup::FitsContent() const {
    const Ref<LayoutItem> item = Running<LayoutItem>(GetObject());
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<LayoutGroup> outer = parent ? Running<LayoutGroup>(parent->GetObject()) : nullptr;
    const bool isGrown =
        item && item->Wishes().grow > 0 && outer && outer->_rules.axis == _rules.axis && !outer->FitsContent();
    return _rules.fitContent && !isGrown;
}

void LayoutGroup::LayOut() {
    const int along = _rules.axis == LayoutAxis::Horizontal ? 0 : 1;
    const int across = 1 - along;
    const std::vector<Member> members = MembersOf(GetTransform());
    const bool fits = FitsContent();
    // A group that fits its content has nothing left over to share, so its growing children keep
    // their present length.
    const auto grows = [&](const Member& member) { return member.wishes.grow > 0 && !fits; };

    // Spacing lies only between children: three of them at 10 take 20. Empty groups are set apart
    // because their count less one would wrap around.
    float taken = members.empty() ? 0 : _rules.spacing * static_cast<float>(members.size() - 1);
    float shares = 0;
    for (const Member& member : members) {
        taken += member.wishes.margin.Total()[along] + (grows(member) ? 0 : member.rect->Size()[along]);
        shares += grows(member) ? member.wishes.grow : 0;
    }

    _isArranging = true;
    // This has to come before the room is read below, so that the children are placed in the new
    // size.
    if (fits) {
        Vec2 size = GetRect().Size();
        size[along] = taken + _rules.padding.Total()[along];
        GetRect().SetSize(size);
    }

    // From here on y runs downward, the way a column reads.
    const Vec2 room = GetRect().Size() - _rules.padding.Total();
    const Vec2 gather{_rules.alignment.x, 1 - _rules.alignment.y};
    const float spare = room[along] - taken;
    Vec2 cursor{_rules.padding.left, _rules.padding.top};
    // Growing children use up the spare length, so alignment matters only without them. A negative
    // spare is kept: at -40, centred children start 20 before the padding and overflow evenly.
    cursor[along] += shares > 0 ? 0 : spare * gather[along];
    for (const Member& member : members) {
        const Insets& margin = member.wishes.margin;
        const float breadth = room[across] - margin.Total()[across];
        Vec2 size = member.rect->Size();
        if (grows(member)) {
            // With 300 of room and 100 taken, children with grow 1 and 3 get 50 and 150. When the
            // others already overflow, the length is 0 rather than negative.
            size[along] = std::max(spare, 0.0f) * member.wishes.grow / shares;
        }
        if (_rules.stretch) {
            size[across] = breadth;
        }
        Vec2 corner = cursor + Vec2{margin.left, margin.top};
        // A stretched child fills the breadth, so this shift is zero for it.
        corner[across] += (breadth - size[across]) * gather[across];
        PlaceFromTopLeft(*member.rect, corner, size);
        cursor[along] += size[along] + margin.Total()[along] + _rules.spacing;
    }
    _isArranging = false;
}

void LayoutItem::SetWishes(const LayoutWishes& wishes) {
    _wishes = wishes;
    // New wishes change no rectangle, so the group above has to be told explicitly.
    GetRect().NotifyParent();
}

Object& AddLayout(Object& parent, std::string name, const Region& region, const LayoutRules& rules) {
    Object& element = AddElement(parent, std::move(name), region);
    element.AddComponent<LayoutGroup>(rules);
    return element;
}

} // namespace Engine
