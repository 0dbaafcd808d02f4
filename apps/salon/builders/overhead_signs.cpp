/*
 * Builds the signs over a character's head, all on one pattern: a hidden billboard that turns to
 * the camera, and under it a canvas that holds the offset and the drawing order. Because the
 * offset lies below the turning object, it is measured across the screen and not in the world. The
 * builders then hand the finished parts to the components that show, fill or fade them. The care
 * icons are shared by the work bar and the wish bubble.
 */
#include "apps/salon/builders/overhead_signs.h"

#include "apps/common/theme/theme.h"
#include "apps/salon/models/pictures.h"
#include "salon/world/look_at_camera.h"

namespace Game::Orchidia {
namespace {

constexpr Vec2 kRingSize{108, 108};
constexpr Vec2 kWishSize{104, 104};
constexpr Vec2 kNoSeatSize{210, 66};
constexpr Vec2 kFullSignSize{120, 52};

// From the overhead point, across the screen and up it. A bubble right over the head of the queue would hide whoever
// works the reception.
constexpr Vec2 kWishOffset{-1.1f, -0.5f};
// It clears the wish bubble: that one's top edge is at -0.5 + 0.52 = 0.02, and this one's lower
// edge at 0.4 - 0.33 = 0.07.
constexpr Vec2 kNoSeatOffset{-1.55f, 0.4f};
// The badge spans 0.6 to 1.8 across, so it stays clear of the ring, which ends at 0.54.
constexpr Vec2 kFullSignOffset{1.2f, 0};
// Half the ring's height, which puts its lower edge right on the overhead point.
constexpr Vec2 kRingOffset{0, 0.54f};

/// Later ones cover earlier ones.
enum class SignOrder { Wish = 1, WorkBar, NoSeat };

// The sprites follow the order of the enumerators, so a new care must be added to the enum in the
// place where its icon is expected.
struct DrawnCareIcons : SpriteResource {
    DrawnCareIcons() {
        for (const auto& care : Enumerators<CareType>()) {
            sprites.push_back(CareIcon(care.value));
        }
    }
};

Object& AddBillboard(Object& overhead, std::string name) {
    Object& billboard = overhead.AddChild(std::move(name), {.active = false});
    billboard.AddComponent<LookAtCamera>();
    return billboard;
}

Object& AddSignCanvas(Object& parent, Vec2 size, SignOrder order, Vec2 middle) {
    const Ref<Canvas> canvas = AddWorldCanvas(parent, "Canvas", size, {.at = {middle, 0}});
    canvas->alwaysOnTop = true;
    // All signs ignore depth, so this order alone decides which of two overlapping ones is in
    // front.
    canvas->sortingOrder = static_cast<int>(order);
    return canvas->GetObject();
}

} // namespace

const SpriteResource& CareIcons() {
    return App::Current().Get<DrawnCareIcons>();
}

WorkBarView AddWorkBar(Object& overhead) {
    Object& bar = AddBillboard(overhead, "WorkBar");
    Object& canvas = AddSignCanvas(bar, kRingSize, SignOrder::WorkBar, kRingOffset);
    const Region whole = Region::Centered(kRingSize);
    const Region picture = Region::Centered(kRingSize * 0.62f);

    // Both rings fill the same region, so just one of them may be active at a time. Each has its
    // picture under its own root, and switching the root switches the two together.
    const Theme::Bar care = Theme::AddRing(canvas, "Care", whole, Theme::kGreen);
    const Theme::Bar reception = Theme::AddRing(canvas, "Reception", whole, Theme::kYellow);
    AddImage(*reception.root, "Icon", Region::Centered(kRingSize * 0.45f), Theme::Glyph("check"), Theme::kYellow.lip);
    // The reception ring is left as the one that is seen when the bar is first shown.
    care.root->SetActive(false);

    const auto careCanvas = bar.AddComponent<CareCanvas>();
    careCanvas->careSpriteResource = CareIcons();
    // It has no sprite yet, since the care to picture is not known here.
    careCanvas->careImage = AddImage(*care.root, "Icon", picture, {});
    careCanvas->careWorkArea = care.root;
    careCanvas->receptionWorkArea = reception.root;
    return {bar.GetTransform(), careCanvas, care.fill, reception.fill};
}

Object& AddFullSign(Object& overhead) {
    Object& sign = AddBillboard(overhead, "FullSign");
    Object& canvas = AddSignCanvas(sign, kFullSignSize, SignOrder::Wish, kFullSignOffset);
    Theme::AddBadge(canvas, "Badge", Region::Centered(kFullSignSize), Theme::kRed, "MAX");
    sign.AddComponent<Theme::Flourish>(Theme::Flourish::Kind::PopIn);
    return sign;
}

Ref<ExpectationCare> AddWishBubble(Object& overhead) {
    Object& content = AddBillboard(overhead, "Wish");
    content.AddComponent<Theme::Flourish>(Theme::Flourish::Kind::PopIn);
    Object& canvas = AddSignCanvas(content, kWishSize, SignOrder::Wish, kWishOffset);
    // Turned so that its tail points at the head.
    Theme::AddBubble(canvas, "Bubble", Region::Centered(kWishSize)).GetTransform().SetLocalEulerAngles({0, 0, 90});

    // This sits on the overhead point and not on the content, so that hiding the content does not
    // switch off the component that has to show it again.
    const auto wish = overhead.AddComponent<ExpectationCare>();
    wish->expectationContent = content;
    wish->careSpriteResource = CareIcons();
    // The margin of 9 on each side leaves 86 of the bubble's 104 for the icon.
    wish->careImage = AddImage(canvas, "Icon", Region::Fill(9), {});
    return wish;
}

Ref<FeedbackPopUp> AddNoSeatBubble(Object& overhead) {
    const auto popUp = AddBillboard(overhead, "NoSeat").AddComponent<FeedbackPopUp>();
    // The offset has an object of its own, so the holder starts from zero and can be moved without
    // losing it.
    Object& holder = popUp->GetObject().AddChild("AboveWish", {.at = {kNoSeatOffset, 0}}).AddChild("Holder");
    Object& canvas = AddSignCanvas(holder, kNoSeatSize, SignOrder::NoSeat, {0, 0});
    Theme::AddBadge(canvas, "Badge", Region::Centered(kNoSeatSize), Theme::kRed, "No seat!");

    popUp->popUpHolder = holder.GetTransform();
    popUp->canvasGroup = canvas.AddComponent<CanvasGroup>();
    return popUp;
}

} // namespace Game::Orchidia
