/*
 * Draws a curtain with a shrinking round hole and animates it together with an emblem in the
 * middle. The animator's clips drive the closure of the iris and the scale of the emblem; the iris
 * turns its closure into rings of coloured triangles when it is painted. Triggers move the
 * animator between its open, closing and opening states.
 */
#include "apps/common/ui/circle_wipe.h"

#include <array>

#include "apps/common/theme/theme.h"
#include "apps/common/ui/sorting_orders.h"
#include "engine/animation/animator.h"
#include "engine/graphics/painter.h"

namespace Game {
namespace {

using namespace Engine;

/// A curtain with a round hole, hemmed with bands of colour.
class Iris final : public Graphic {
public:
    /// 0 is open, 1 shut.
    float Closure() const { return _closure; }
    // Touches are blocked from just above half shut, so while opening they get through again
    // before the curtain is gone.
    void SetClosure(float closure) {
        _closure = closure;
        blocksTouches = closure > 0.5f;
    }

private:
    static constexpr int kSegments = 96;
    static constexpr float kHem = 26;
    static constexpr float kSoftEdge = 1.5f;

    void Paint(Painter& painter, const Color& tint) const override {
        if (_closure <= 0) {
            return;
        }
        // Half the diagonal reaches from the centre to the corners, so a hole of that radius shows
        // everything. The other end is -52 rather than 0, so that both hems have also shrunk away
        // when shut. In a rect of 600 by 800 the corner is 500; at closure 0.5 the hole is 224,
        // the hems end at 250 and 276, and purple runs on to 552.
        const float corner = Length(GetRect().Size()) / 2;
        const float hole = Lerp(corner, -2 * kHem, _closure);
        PaintBand(painter, hole, hole + kHem, kWhite * tint);
        PaintBand(painter, hole + kHem, hole + 2 * kHem, Theme::kPink.face * tint);
        PaintBand(painter, hole + 2 * kHem, corner + 2 * kHem, Theme::kPurple.face * tint);
    }

    static void PaintBand(Painter& painter, float inner, float outer, Color color) {
        // A thin ring that fades in from transparent smooths the inner edge. It overlaps the band
        // painted before it, so the order of the bands matters.
        PaintRing(painter, inner - kSoftEdge, inner, color.WithAlpha(0), color);
        PaintRing(painter, inner, outer, color, color);
    }

    static void PaintRing(Painter& painter, float inner, float outer, Color innerColor, Color outerColor) {
        std::array<PaintVertex, 2 * kSegments> vertices;
        std::vector<std::uint16_t> indices;
        for (int segment = 0; segment < kSegments; ++segment) {
            const float angle = 2 * kPi * static_cast<float>(segment) / kSegments;
            const Vec2 outward{std::cos(angle), std::sin(angle)};
            // A negative radius would put the vertex on the opposite side of the centre, so it is
            // held at 0.
            vertices[2 * segment] = {.position = outward * std::max(inner, 0.0f), .color = innerColor};
            vertices[2 * segment + 1] = {.position = outward * std::max(outer, 0.0f), .color = outerColor};
            for (const int corner : {0, 1, 2, 2, 1, 3}) {
                // The modulo closes the ring: in the last segment, 95, corner 2 is 192 and wraps
                // to vertex 0.
                indices.push_back((2 * segment + corner) % vertices.size());
            }
        }
        painter.Triangles(nullptr, vertices, indices);
    }

    float _closure = 0;
};

/// The curtain is shut this early in its clip because the splash goes before the clip is over.
constexpr float kShutAt = 0.7f;

// The paths start at the animator's object and must match the names given in BuildCircleWipe().
Clip Wipe(Track<float> closure, Track<float> emblemScale) {
    return Clip()
        .Value<&Iris::Closure, &Iris::SetClosure>("Wipe/Iris", std::move(closure))
        .Grow("Wipe/Emblem", std::move(emblemScale));
}

} // namespace

void BuildCircleWipe(Object& host) {
    Object& canvas = AddOverlayCanvas(host, "Wipe", kWipeOrder)->GetObject();
    AddElement<Iris>(canvas, "Iris");
    AddImage(canvas, "Emblem", Region::Centered({120, 120}), Theme::Glyph("sparkle"));

    AnimatorController wipe;
    wipe.State("Open", Wipe(0.0f, 0.0f));
    // The emblem waits until the curtain is shut at 0.7, then pops up by the end of the clip.
    wipe.State("Closing", Wipe({{0, 0}, {kShutAt, 1, Ease::InOutSine}}, {{kShutAt, 0}, {1, 1, Ease::OutBack}}))
        .SpeedFrom("AnimationSpeed");
    // Runs the other way round: the emblem is gone at 0.15, just after the curtain starts to open
    // at 0.1.
    wipe.State("Opening", Wipe({{0.1f, 1}, {1, 0, Ease::InOutSine}}, {{0, 1}, {0.15f, 0, Ease::InQuad}}))
        .SpeedFrom("AnimationSpeed");
    // Not from "Closing" itself: a second tap on a restart button would tear the curtain open again.
    for (const char* state : {"Open", "Opening"}) {
        wipe.From(state).To("Closing").On("CircleWipeIn");
    }
    wipe.FromAny().To("Opening").On("CircleWipeOut");
    host.AddComponent<Animator>(std::move(wipe));
}

} // namespace Game
