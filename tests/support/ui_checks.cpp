/*
 * Measures a laid out UI and drives it with a synthetic finger on a headless host. For a layout
 * check, a fresh survey walks the tree from the root once, parents before children, and gathers
 * the visible texts and controls with their pixels and own faults. It then compares them in pairs
 * for overlaps. The survey reads the screen size when it is made, so a new size needs a new layout
 * and a new survey. Taps also lay the UI out first, since they aim at the middle of an element's
 * rectangle.
 */
#include "tests/support/ui_checks.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/events/canvas_raycaster.h"
#include "engine/ui/ui.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr Vec2 kScreens[] = {{540, 960}, {1080, 2520}, {768, 1024}, {960, 540}};
// The tighter side sets the scale of a dp: 540x960 gives 1.5 pixels, so a target needs 72, while
// 768x1024 gives min(2.13, 1.6) = 1.6 and needs 76.8.
constexpr Vec2 kSmallPhoneDp{360, 640};
constexpr float kSmallestTargetDp = 48;
constexpr float kSmallestTextDp = 8;
constexpr float kCapitalHeight = 0.7f;
constexpr float kTolerance = 0.5f;

/// A text or a control, and the pixels of it that show.
struct Shown {
    const Object* object;
    Rect pixels;
    std::string ownFault;
};

// The negative inset grows `outer` by the tolerance on each side. `inner` lies within it exactly
// when the intersection leaves it unchanged.
bool Encloses(const Rect& outer, const Rect& inner) {
    const Rect common = Insets::All(-kTolerance).Shrink(outer).Intersection(inner);
    return common == inner;
}

// The box starts inside out, so that text made of spaces alone stays empty. Each other glyph spans
// its advance and 0.7 of the text size upwards from the pen, 14 for size 20; what hangs below the
// pen is not counted.
Rect InkOf(const TextLayout& lines) {
    Rect ink{Vec2{HUGE_VALF}, Vec2{-HUGE_VALF}};
    for (const PlacedGlyph& glyph : lines.glyphs) {
        if (glyph.character != U' ') {
            ink = {glm::min(ink.min, glyph.pen),
                   glm::max(ink.max, glyph.pen + Vec2{glyph.advance, lines.style.size * kCapitalHeight})};
        }
    }
    return ink;
}

class Survey {
public:
    explicit Survey(const Object& root) { Visit(root, _screen); }

    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (auto one = _shown.begin(); one != _shown.end(); ++one) {
            if (!one->ownFault.empty()) {
                faults.push_back(one->object->Path() + " " + one->ownFault);
            }
            for (auto other = one + 1; other != _shown.end(); ++other) {
                // A label inside its own button is no overlap. One direction is enough, because
                // the walk notes a parent before its descendants.
                const bool isNested = other->object->GetTransform().IsWithin(one->object->GetTransform());
                // Shrinking one of the two lets neighbours share an edge or a rounding error
                // without a fault.
                if (!isNested && Insets::All(kTolerance).Shrink(one->pixels).Overlaps(other->pixels)) {
                    faults.push_back(one->object->Path() + " overlaps " + other->object->Path());
                }
            }
        }
        return faults;
    }

private:
    void Visit(const Object& object, Rect window) {
        if (!object.IsActive() || GroupAlpha(object) == 0 || object.GetTransform().WorldScale().x == 0) {
            return;
        }
        const Ref<Graphic> graphic = Running<Graphic>(object);
        const bool isVisible = graphic && graphic->color.a > 0;
        // Forgets all that was noted before the backdrop. This comes before the object's own
        // control and label are noted, so those and everything visited later stay in the survey.
        if (isVisible && graphic->blocksTouches && Encloses(graphic->GetRect().ScreenRect(), _screen)) {
            _shown.clear();
        }
        if (const auto control = Running<Control>(object)) {
            Note(*control, window);
        }
        if (const auto label = graphic.As<Label>(); label && isVisible) {
            Note(*label, window);
        }
        // The clip narrows the window for the children alone: the object itself was noted against
        // the outer one, and siblings have their own copy.
        if (const auto clip = Running<RectClip>(object)) {
            window = window.Intersection(clip->GetRect().ScreenRect());
        }
        for (const Transform* child : object.GetTransform().Children()) {
            Visit(child->GetObject(), window);
        }
    }

    void Note(const Control& control, const Rect& window) {
        const Rect pixels = control.GetRect().ScreenRect();
        const bool isSmall = std::min(pixels.Size().x, pixels.Size().y) + kTolerance < kSmallestTargetDp * _dp;
        Note(control.GetObject(), pixels, window, isSmall ? "is too small to touch" : "");
    }

    // Blank text is skipped, and a box without area cannot be overflowed. Ink and box are compared
    // in local units, whereas the reading size takes the world scale into account.
    void Note(const Label& label, const Rect& window) {
        const Rect ink = InkOf(label.Lines());
        const Rect box = label.GetRect().LocalRect();
        if (ink.IsEmpty()) {
            return;
        }
        const bool isTiny = label.Lines().style.size * label.GetTransform().WorldScale().y < kSmallestTextDp * _dp;
        const bool overflows = !box.IsEmpty() && !Encloses(box, ink);
        Note(label.GetObject(), label.GetRect().ToScreen(ink), window,
             overflows ? "overflows its box" : (isTiny ? "is too small to read" : ""));
    }

    // Being cut off replaces the fault passed in. Inside a scroll view the height does not matter,
    // since scrolling can bring the element into view, but the sides still do. Only the part
    // inside the window is kept, so what is scrolled away overlaps nothing.
    void Note(const Object& object, const Rect& pixels, const Rect& window, std::string fault) {
        Rect reachable = window;
        if (object.GetComponentInParent<ScrollView>()) {
            reachable.min.y = -HUGE_VALF;
            reachable.max.y = HUGE_VALF;
        }
        _shown.push_back({&object, pixels.Intersection(window), Encloses(reachable, pixels) ? fault : "is cut off"});
    }

    const Rect _screen{Vec2{0}, App::Current().Host<IScreen>().Size()};
    /// In pixels, on the smallest device of the screen's shape.
    const float _dp = std::min(std::min(_screen.max.x, _screen.max.y) / kSmallPhoneDp.x,
                               std::max(_screen.max.x, _screen.max.y) / kSmallPhoneDp.y);
    std::vector<Shown> _shown;
};

} // namespace

Object& FindElement(std::string_view path) {
    // The slash in front makes whole names match: "Close" finds "Settings/Close" but not
    // "Settings/DoClose".
    const std::string ending = "/" + std::string(path);
    Ref<Object> found;
    Scenes::Current().Walk(Inactive::Skip, [&](Object& object) {
        found = ("/" + object.Path()).ends_with(ending) ? &object : nullptr;
        return !found;
    });
    return found ? *found : throw std::runtime_error("Nothing is shown at " + std::string(path));
}

void Tap(Host::HeadlessHost& host, Object& element) {
    LayOutUiNow();
    const Vec2 point = RectOf(element).ScreenRect().Center();
    const Ref<Object> reached = Rect({0, 0}, host.screen.size).Contains(point) ? UiElementAt(point) : nullptr;
    // The hit must be this very element; a child that catches the touch counts as a failure too.
    if (reached != &element) {
        ADD_FAILURE() << "A tap on " << element.Path() << " reaches " << (reached ? reached->Path() : "nothing");
        return;
    }
    host.input.Tap(point);
    host.Step(kFrameSeconds);
    host.Step(kFrameSeconds);
}

void Tap(Host::HeadlessHost& host, Ref<Component> widget) {
    Tap(host, widget->GetObject());
}

void Tap(Host::HeadlessHost& host, std::string_view path) {
    Tap(host, FindElement(path));
}

// Sends `frames` + 1 touches, both ends included: 10 steps make 11 frames. `frames` is a divisor
// and must be positive.
void Drag(Host::HeadlessHost& host, Vec2 from, Vec2 to, int frames) {
    for (int frame = 0; frame <= frames; ++frame) {
        host.input.Touch(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        host.Step(kFrameSeconds);
    }
}

std::vector<std::string> LayoutFaults(const Object& root) {
    LayOutUiNow();
    return Survey(root).Faults();
}

::testing::AssertionResult FitsEveryScreen(Host::HeadlessHost& host, const Object& root) {
    // A hidden root would yield no faults and so pass.
    if (!root.IsActive()) {
        return ::testing::AssertionFailure() << root.Path() << " is not shown";
    }
    const Vec2 original = host.screen.size;
    std::string report;
    for (const Vec2 screen : kScreens) {
        host.screen.size = screen;
        for (const std::string& fault : LayoutFaults(root)) {
            report += fmt::format("\n{}x{}: {}", screen.x, screen.y, fault);
        }
    }
    // The host outlives the check, so its size and layout are put back for the rest of the test.
    host.screen.size = original;
    LayOutUiNow();
    return ::testing::AssertionResult(report.empty()) << report;
}

} // namespace Testing
