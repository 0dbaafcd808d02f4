/*
 * Holds the shader sources for meshes, for flat overlay shapes and for the smoothing pass over the
 * whole screen. None has a #version line: `Program` puts that and a prelude in front, and the
 * prelude defines the switches. Both stages of a pair need the same switches, since these decide
 * which outputs and inputs exist. The attribute locations are a contract with the code that fills
 * the vertex arrays. In the mesh shader, three rows place each instance, and their cross products
 * turn its normals correctly even under uneven scaling. Its position is invariant, so variants
 * agree on depth.
 */
#pragma once

#include <string_view>

/// The renderer's GLSL. All light is worked out per vertex: a pixel only picks between its lit and its shaded colour,
/// which is what lets a software rasteriser keep up.
namespace Host::Shaders {

/// Switches: DEPTH_ONLY, or any of LIT, SHADOWED (with LIT), SOFTENED (with SHADOWED), TEXTURED, FOGGED and BLENDED.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;

uniform mat4 viewProjection;
uniform mat4 shadowProjection;
uniform float shadowTexel;
uniform vec3 toSun;
uniform vec3 halfway;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;
uniform vec4 uvTransform;
uniform vec4 fogPlane;

invariant gl_Position;
#ifndef DEPTH_ONLY
out vec4 litColor;
#endif
#ifdef SHADOWED
out vec3 shadeColor;
out vec3 shadowPoint;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef FOGGED
out float fog;
#endif

// How far past the terminator the sun still reaches.
const float kWrap = 0.4;
const float kSheen = 0.10;
const float kNormalOffsetTexels = 1.5;
const float kBounce = 1.4;

// Where light is missing a colour deepens instead of greying, as if it had bounced off its own surface.
vec3 Shine(vec3 own, vec3 light) {
    vec3 chroma = own - dot(own, vec3(1.0 / 3.0));
    return own * (light + max(1.0 - light, 0.0) * kBounce * chroma);
}

void main() {
    vec4 local = vec4(position, 1.0);
    vec4 world = vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
    gl_Position = viewProjection * world;
#ifndef DEPTH_ONLY
    litColor = color * tint;
#endif
#ifdef LIT
    vec3 n = normal * mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    n *= inversesqrt(max(dot(n, n), 1e-30));
    float facing = dot(n, toSun);
    float sun = max(facing + kWrap, 0.0) / (1.0 + kWrap);
    vec3 ambient = mix(groundColor, skyColor, n.y * 0.5 + 0.5);
#ifdef SHADOWED
    // A shadow takes only the light that faces past the terminator lack anyway, so the two meet without a seam.
    shadeColor = Shine(litColor.rgb, ambient + sunColor * min(sun, kWrap / (1.0 + kWrap)));
    vec3 lifted = world.xyz + n * (shadowTexel * kNormalOffsetTexels);
    shadowPoint = (shadowProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
#endif
    float sheen = max(dot(n, halfway) * 8.0 - 7.0, 0.0);
    litColor.rgb = Shine(litColor.rgb, ambient + sunColor * sun) + kSheen * sheen * sheen * (1.0 - n.y * n.y);
#endif
#ifdef TEXTURED
    vec2 tiled = uv * uvTransform.xy + uvTransform.zw;
    texturePoint = vec2(tiled.x, 1.0 - tiled.y);
#endif
#ifdef FOGGED
    fog = dot(fogPlane, world);
#endif
}
)";

// Picks between the two colours from `kMeshVertex`: a `sunlit` of 0.25 goes a quarter of the way
// from shaded to lit. The shaded one caps the sun at 0.4 / 1.4, about 0.29, which is also what a
// surface edge-on to the sun gets. SOFTENED needs SHADOW_MAP_SIZE from the prelude. BLENDED output
// is premultiplied, so fog is scaled by alpha, and opaque alpha must become 1 before that. Fog is
// clamped here because clamping at the vertices would bend it: between -1 and 3 the middle is 1,
// but between the clamped 0 and 1 it would be 0.5.
inline constexpr std::string_view kMeshFragment = R"(
#ifdef DEPTH_ONLY
void main() {}
#else
in vec4 litColor;
#ifdef SHADOWED
in vec3 shadeColor;
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif
#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif
#ifdef FOGGED
in float fog;
uniform vec3 fogColor;
#endif
out vec4 pixel;

void main() {
    pixel = litColor;
#ifdef SHADOWED
#ifdef SOFTENED
    // Each reading already blends four texels; two more would give a software rasteriser an eighth more work.
    const vec3 kApart = vec3(0.55, 0.55, 0.0) / SHADOW_MAP_SIZE;
    float sunlit = (texture(shadowMap, shadowPoint + kApart) + texture(shadowMap, shadowPoint - kApart)) * 0.5;
#else
    float sunlit = texture(shadowMap, shadowPoint);
#endif
    pixel.rgb = mix(shadeColor, litColor.rgb, sunlit);
#endif
#ifdef BLENDED
    pixel.rgb *= pixel.a;
#endif
#ifdef TEXTURED
    pixel *= texture(picture, texturePoint);
#endif
#ifndef BLENDED
    pixel.a = 1.0;
#endif
#ifdef FOGGED
    pixel.rgb = mix(pixel.rgb, fogColor * pixel.a, clamp(fog, 0.0, 1.0));
#endif
}
#endif
)";

// Passes on premultiplied colour and flips v. Edge and saturation are flat, so a triangle takes
// them from its last vertex and its corners should agree. In `kFlatFragment`, a saturation of 0
// gives grey and 1 leaves the colour alone. DISTANCE_FIELD needs DISTANCE_FIELD_RANGE from the
// prelude, and turns distance into coverage about one pixel wide: drawn at twice its size, a glyph
// moves half a texel per pixel, so `pixelsPerTexel` is 2, and a point 0.1 texels outside the edge
// gets 0.5 - 0.2 = 0.3. The floor of 1e-8 avoids dividing by zero when the slope vanishes.
inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
layout(location = 4) in float saturation;

uniform mat4 viewProjection;

out vec4 tint;
out vec2 texturePoint;
flat out vec2 edgeAndSaturation;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    tint = vec4(color.rgb * color.a, color.a);
    texturePoint = vec2(uv.x, 1.0 - uv.y);
    edgeAndSaturation = vec2(edge, saturation);
}
)";

/// Switches: none, PICTURE or DISTANCE_FIELD.
inline constexpr std::string_view kFlatFragment = R"(
in vec4 tint;
in vec2 texturePoint;
flat in vec2 edgeAndSaturation;
uniform sampler2D picture;
out vec4 pixel;

// Leans towards the larger mipmap, or icons drawn between two sizes would blur.
const float kSharpness = -0.6;

void main() {
    pixel = tint;
#ifdef PICTURE
    pixel *= texture(picture, texturePoint, kSharpness);
#endif
#ifdef DISTANCE_FIELD
    vec2 texel = texturePoint * vec2(textureSize(picture, 0));
    vec4 slope = vec4(dFdx(texel), dFdy(texel));
    float pixelsPerTexel = inversesqrt(max(dot(slope, slope) * 0.5, 1e-8));
    float texelsInside = (texture(picture, texturePoint).a - edgeAndSaturation.x) * DISTANCE_FIELD_RANGE;
    pixel *= clamp(texelsInside * pixelsPerTexel + 0.5, 0.0, 1.0);
#endif
    pixel.rgb = mix(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.rgb, edgeAndSaturation.y);
}
)";

/// A triangle that covers the screen, made from the vertex number alone.
inline constexpr std::string_view kScreenVertex = R"(
out vec2 point;

void main() {
    point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(point * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Copies the world's picture and smooths its edges: where the brightness of the four diagonal neighbours changes
/// across a pixel, it blends two readings taken along the edge that the change crosses. A flat area comes through
/// untouched, and so does the middle of a gradient.
inline constexpr std::string_view kSmoothFragment = R"(
in vec2 point;
uniform sampler2D world;
uniform vec2 texel;
out vec4 pixel;

// Below this change in brightness, an edge is too faint to be worth blending.
const float kFaintest = 1.0 / 128.0;
const float kEdgeShare = 1.0 / 8.0;
const float kLongest = 8.0;

float BrightnessAt(ivec2 at) {
    ivec2 last = textureSize(world, 0) - 1;
    return dot(texelFetch(world, clamp(at, ivec2(0), last), 0).rgb, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    float nw = BrightnessAt(at + ivec2(-1, 1));
    float ne = BrightnessAt(at + ivec2(1, 1));
    float sw = BrightnessAt(at + ivec2(-1, -1));
    float se = BrightnessAt(at + ivec2(1, -1));

    vec2 along = vec2(nw + ne - sw - se, nw + sw - ne - se);
    float damping = max((nw + ne + sw + se) * 0.25 * kEdgeShare, kFaintest);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kLongest, kLongest) * (texel / 6.0);
    pixel = vec4(0.5 * (texture(world, point - along).rgb + texture(world, point + along).rgb), 1.0);
}
)";

} // namespace Host::Shaders
