#pragma once

#include "apps/common/theme/theme.h"
#include "salon/prelude.h"

namespace Game::Orchidia {

// What is painted on the floor, and what hangs over it, to show the player where to go. Sizes of markings are canvas
// units: centimetres.

/// A patch of colour on the floor.
struct Marking {
    /// Free to be scaled from 1.
    Ref<Object> root;
    /// To put pictures and texts on.
    Ref<Object> face;
    Ref<Image> background;
};

enum class Outline { Square, Round };

Marking AddMarking(Object& parent, float size, Color color, Outline outline = Outline::Square);

/// Gives a marking a white border that breathes: this one wants to be stepped on.
void AddLiveBorder(const Marking& marking, Outline outline = Outline::Square);

/// Adds a canvas that faces the camera and that nothing hides, under an object that is free to be scaled from 1.
/// Returns the canvas's object; its lower edge is at `at`.
Object& AddSign(Object& parent, std::string name, Vec3 at, Vec2 size);

/// Adds an arrow that bobs over `at` and points down at it.
Object& AddPointer(Object& parent, Vec3 at);

} // namespace Game::Orchidia
