/*
 * Builds flat patches for the floor, and signs and arrows that stand above it. In each, an outer
 * object holds the place and an inner one carries an offset, turn or motion of its own, so the two
 * do not overwrite each other. A live border is added to the face of a marking that was built
 * first.
 */
#include "apps/salon/builders/markings.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/models/props.h"
#include "apps/salon/builders/camera_builder.h"
#include "engine/animation/animator.h"
#include "salon/world/camera_setter.h"
#include "salon/zones/zone_animate.h"

namespace Game::Orchidia {
namespace {

/// Above the rugs.
constexpr float kMarkingHeight = 0.035f;
constexpr float kCornerShare = 0.2f;
constexpr float kBorderReach = 5;

AnimatorController Bobbing() {
    // The clip finds the child by the name "Model", so that name must match the one in AddPointer.
    return AnimatorController(Clip(0.9f).Looping().Move("Model", Swing(kZero, {0, 0.45f, 0})));
}

} // namespace

Marking AddMarking(Object& parent, float size, Color color, Outline outline) {
    Object& root = parent.AddChild("Marking", {.at = kUp * kMarkingHeight});
    Object& face = AddWorldCanvas(root, "Face", Vec2{size}, {.turn = {90, 0, 0}})->GetObject();
    // Square corners grow with the marking: a size of 150 gives a radius of 30.
    const float radius = outline == Outline::Round ? Image::kFullyRound : size * kCornerShare;
    return {root, face, AddShape(face, "Background", Region::Fill(), color, radius)};
}

void AddLiveBorder(const Marking& marking, Outline outline) {
    const Sprite shape = Theme::Shape(outline == Outline::Round ? "ring" : "corners");
    // The negative inset pushes the border outward by 5 on each side, so a face of 150 gets a
    // border of 160.
    Object& border = AddImage(*marking.face, "Border", Region::Fill(-kBorderReach), shape)->GetObject();
    border.AddComponent<ZoneAnimate>()->borderTransform = border.GetTransform();
}

Object& AddSign(Object& parent, std::string name, Vec3 at, Vec2 size) {
    Object& sign = parent.AddChild(std::move(name), {.at = at});
    sign.GetTransform().SetRotation(Euler(kCameraPitch, 0, 0));
    // Raised by half its height along the sign's own tilted up, so that scaling the sign keeps the
    // lower edge in place. At a centimetre to the unit, a height of 90 lifts it by 0.45.
    const auto canvas = AddWorldCanvas(sign, "Face", size, {.at = kUp * (size.y / 2 * kWorldCanvasUnit)});
    canvas->alwaysOnTop = true;
    canvas->GetObject().AddComponent<CameraSetter>();
    return canvas->GetObject();
}

Object& AddPointer(Object& parent, Vec3 at) {
    Object& arrow = parent.AddChild("Arrow", {.at = at});
    // It leans back, or the camera would see little but its top.
    const auto model =
        AddModel(arrow, "Model", MeshOf(PointerArrow, Palette::kOrange), {.turn = {30, 0, 0}, .scale = Vec3{1.15f}});
    // Its shadow would read as a second arrow.
    model->castsShadows = model->receivesShadows = false;
    // The animator sits on the arrow but moves only its child, so the arrow itself stays where it
    // was put.
    arrow.AddComponent<Animator>(Bobbing());
    return arrow;
}

} // namespace Game::Orchidia
