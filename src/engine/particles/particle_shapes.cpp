/*
 * Draws the built-in shapes as SVG on a canvas of 32 by 32 and keeps one texture for each. They
 * are white so that multiplying by a particle's color gives that color.
 */
#include "engine/particles/particle_shapes.h"

#include <string>

namespace Engine {
namespace {

constexpr const char* kDisc = R"(<circle cx="16" cy="16" r="15" fill="#fff"/>)";

// The longer delimiter is needed because the text holds a closing bracket followed by a quote, in
// the fill of the circle, which would end a plain raw string.
constexpr const char* kGlow = R"svg(
    <radialGradient id="g" gradientUnits="userSpaceOnUse" cx="16" cy="16" r="15.5">
        <stop offset="0" stop-color="#fff"/>
        <stop offset="0.35" stop-color="#fff" stop-opacity="0.75"/>
        <stop offset="0.7" stop-color="#fff" stop-opacity="0.2"/>
        <stop offset="1" stop-color="#fff" stop-opacity="0"/>
    </radialGradient>
    <circle cx="16" cy="16" r="15.5" fill="url(#g)"/>)svg";

constexpr const char* kSparkle = R"(<path d="M16 0Q18 14 32 16Q18 18 16 32Q14 18 0 16Q14 14 16 0Z" fill="#fff"/>)";

constexpr const char* kBubble = R"(
    <circle cx="16" cy="16" r="14" fill="#fff" fill-opacity="0.35" stroke="#fff" stroke-width="2.4"/>
    <path d="M8.5 14A8 8 0 0 1 14 8.5" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"/>)";

constexpr const char* kConfetti = R"(<rect x="2" y="8" width="28" height="16" rx="3" fill="#fff"/>)";

TexturePtr Drawn(const std::string& shape) {
    return Texture::FromSvg("particle shape", R"(<svg width="32" height="32">)" + shape + "</svg>");
}

} // namespace

// Get uses the enum's value as an index, so this order must be that of ParticleShape.
ParticleShapes::ParticleShapes()
    : _textures{Drawn(kDisc), Drawn(kGlow), Drawn(kSparkle), Drawn(kBubble), Drawn(kConfetti)} {}

} // namespace Engine
