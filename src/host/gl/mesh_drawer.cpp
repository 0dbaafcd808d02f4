/*
 * Draws meshes, instanced, for the camera and for the shadow map. What a draw needs is gathered
 * into a set of feature bits, and each distinct set gets its own program, compiled at first use
 * and kept. BeginFrame uploads the merged geometry and the instances and marks every program's
 * frame uniforms as out of date; Use sets them again at a program's first draw in the frame. Issue
 * then points the one vertex array at the right buffers and draws.
 */
#include "host/gl/mesh_drawer.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "host/gl/render_targets.h"
#include "host/gl/shaders.h"

namespace Host {
namespace {

using namespace Engine;

enum Feature : unsigned {
    kDepthOnly = 1 << 0,
    kSeenFromSun = 1 << 1,
    kLit = 1 << 2,
    kShadowed = 1 << 3,
    kTextured = 1 << 4,
    kFogged = 1 << 5,
    kSoftened = 1 << 6,
    kBlended = 1 << 7,
    /// Seen from the sun into the still map.
    kStill = 1 << 8,
};

// An instance fills four attributes: its rows take 4 to 6 and its tint 7.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kFirstRow, kTint = kFirstRow + 3 };

/// Pushes casters away from the sun by this many texels' worth of their slope, so that none shadows itself.
constexpr float kShadowSlopeBias = 1.0f;

// Neither kSeenFromSun nor kStill becomes a define, as they change only the view matrix. They
// still make separate programs, because frame uniforms are set once per program and frame, and the
// still map, the moving casters and the camera each need their own matrix.
std::string Prelude(unsigned features) {
    // GLSL ES does not turn integers into floats by itself, hence the added ".0".
    std::string prelude = fmt::format("#define SHADOW_MAP_SIZE {}.0\n", kShadowMapSize);
    for (const auto& [feature, name] : {std::pair{kDepthOnly, "DEPTH_ONLY"},
                                        {kLit, "LIT"},
                                        {kShadowed, "SHADOWED"},
                                        {kSoftened, "SOFTENED"},
                                        {kTextured, "TEXTURED"},
                                        {kFogged, "FOGGED"},
                                        {kBlended, "BLENDED"}}) {
        if ((features & feature) != 0) {
            prelude += fmt::format("#define {}\n", name);
        }
    }
    return prelude;
}

// Equal or reversed distances mean no fog, which also keeps the fog plane from dividing by zero.
bool HasFog(const Lighting& lighting) {
    return lighting.fogEnd > lighting.fogStart;
}

// A mask writes depth and no colour. A transparent surface blends and leaves depth alone, so it
// does not hide what is drawn behind it later. Any other blend writes both.
void SetOutput(Blend blend) {
    const GLboolean writesColor = blend == Blend::Mask ? GL_FALSE : GL_TRUE;
    glColorMask(writesColor, writesColor, writesColor, writesColor);
    glDepthMask(blend == Blend::Transparent ? GL_FALSE : GL_TRUE);
    SetEnabled(GL_BLEND, blend == Blend::Transparent);
}

} // namespace

// Binding the index buffer changes the bound vertex array, so a caller binds its own array first.
void MeshDrawer::Buffers::Fill(const MeshData& data, GLenum usage) {
    Upload(vertices, GL_ARRAY_BUFFER, data.vertices, usage);
    Upload(indices, GL_ELEMENT_ARRAY_BUFFER, data.indices, usage);
}

MeshDrawer::Variant::Variant(unsigned features)
    : program(Prelude(features), Shaders::kMeshVertex, Shaders::kMeshFragment) {}

MeshDrawer::MeshDrawer(TextureBinder& textures) : _textures(textures) {
    glBindVertexArray(_vertexArray.Name());
    for (GLuint attribute = kPosition; attribute <= kTint; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // A divisor of 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(attribute, attribute >= kFirstRow ? 1 : 0);
    }
}

void MeshDrawer::BeginFrame(const DrawList& list) {
    // Only a pointer is kept, so the list must outlive all draws of the frame.
    _list = &list;
    _meshes.DropUnused();
    for (auto& [features, variant] : _variants) {
        variant.hasFrameUniforms = false;
    }
    glBindVertexArray(_vertexArray.Name());
    _merged.Fill(list.merged, GL_STREAM_DRAW);
    Upload(_instances, GL_ARRAY_BUFFER, list.instances, GL_STREAM_DRAW);
}

void MeshDrawer::DrawShadow(const MeshDraw& draw, bool still) {
    Use(kDepthOnly | kSeenFromSun | (still ? kStill : 0));
    SetOutput(Blend::Mask);
    glPolygonOffset(kShadowSlopeBias, 1.0f);
    glEnable(GL_POLYGON_OFFSET_FILL);
    Issue(draw);
}

void MeshDrawer::Draw(const MeshDraw& draw) {
    const Shading& shading = draw.shading;
    const unsigned features = FeaturesOf(shading);
    const Program& program = Use(features);
    if ((features & kTextured) != 0) {
        _textures.Bind(shading.texture, TextureBinder::Wrap::Repeat);
        glUniform4f(program.Uniform("uvTransform"), shading.textureScale.x, shading.textureScale.y,
                    shading.textureOffset.x, shading.textureOffset.y);
    }
    SetOutput(shading.blend);
    // Shadow draws leave the offset on, and painted triangles may too.
    glDisable(GL_POLYGON_OFFSET_FILL);
    Issue(draw);
}

// The result is the key of a program. A lit, textured mesh with soft shadows in fog gives 4 + 8 +
// 16 + 32 + 64 = 124. Unlit meshes receive no shadows, and a mask needs depth alone, whatever else
// its shading asks for.
unsigned MeshDrawer::FeaturesOf(const Shading& shading) const {
    if (shading.blend == Blend::Mask) {
        return kDepthOnly;
    }
    unsigned features =
        (shading.lit ? kLit : 0) | (shading.texture ? kTextured : 0) | (HasFog(_list->lighting) ? kFogged : 0);
    features |= shading.blend == Blend::Transparent ? kBlended : 0;
    if (shading.lit && shading.shadows != ShadowEdge::None && _list->HasShadows()) {
        features |= kShadowed | (shading.shadows == ShadowEdge::Soft ? kSoftened : 0);
    }
    return features;
}

const Program& MeshDrawer::Use(unsigned features) {
    // The bits serve both as the key and as the constructor's argument; nothing is compiled when
    // the key exists.
    Variant& variant = _variants.try_emplace(features, features).first->second;
    variant.program.Use();
    // Reads the old flag and sets it in one step. The values stay in the program, so its later
    // draws in the frame skip this.
    if (!std::exchange(variant.hasFrameUniforms, true)) {
        SetFrameUniforms(variant.program, features);
    }
    return variant.program;
}

void MeshDrawer::SetFrameUniforms(const Program& program, unsigned features) const {
    const auto setMatrix = [&](const char* name, const Mat4& value) {
        glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &value[0].x);
    };
    const auto setVector = [&](const char* name, Vec3 value) { glUniform3fv(program.Uniform(name), 1, &value.x); };
    const auto setColor = [&](const char* name, const Color& value) { setVector(name, {value.r, value.g, value.b}); };

    const Lighting& lighting = _list->lighting;
    const Vec3 toSun = -Normalized(lighting.sunDirection);
    const Mat4& sunView = (features & kStill) != 0 ? _list->stillShadows.projection : _list->shadowProjection;
    setMatrix("viewProjection", (features & kSeenFromSun) != 0 ? sunView : _list->viewProjection);
    setMatrix("shadowProjection", _list->shadowProjection);
    glUniform1f(program.Uniform("shadowTexel"), _list->shadowTexel);
    glUniform1i(program.Uniform("shadowMap"), ShadowMap::kTextureUnit);
    setVector("toSun", toSun);
    // The direction to the viewer is taken as the reverse of the camera's forward for the whole
    // picture, so one vector serves every pixel.
    setVector("halfway", Normalized(toSun - _list->CameraForward()));
    setColor("sunColor", lighting.sunColor);
    setColor("skyColor", lighting.skyColor);
    setColor("groundColor", lighting.groundColor);
    if ((features & kFogged) != 0) {
        const float start = glm::dot(_list->CameraForward(), _list->cameraPosition) + lighting.fogStart;
        // The plane's product with a point (x, y, z, 1) is 0 where fog starts and 1 where it ends.
        // With the camera at the origin and fog from 10 to 30, a point 20 ahead gives (20 - 10) /
        // 20 = 0.5.
        const Vec4 plane = Vec4(_list->CameraForward(), -start) / (lighting.fogEnd - lighting.fogStart);
        glUniform4fv(program.Uniform("fogPlane"), 1, &plane.x);
        setColor("fogColor", _list->background);
    }
}

void MeshDrawer::Issue(const MeshDraw& draw) {
    glBindVertexArray(_vertexArray.Name());
    // A draw without a mesh takes its range from the frame's merged geometry.
    const Buffers& buffers = draw.mesh ? _meshes.Get(draw.mesh) : _merged;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertices.Name());
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(Vertex, normal)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, BufferOffset(offsetof(Vertex, color)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, BufferOffset(offsetof(Vertex, uv)));

    static_assert(sizeof(MeshInstance) == 4 * sizeof(Vec4), "An instance is read as four vectors");
    // Attribute pointers read from the buffer bound when they are set, so this must come after the
    // vertex attributes and before the instance's.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute) {
        // OpenGL ES 3.0 cannot start at a later instance, so the offset does it. With 16-byte
        // vectors, the tint of a range starting at instance 5 lies at 5 * 64 + 3 * 16 = 368.
        const std::size_t offset = draw.instances.first * sizeof(MeshInstance) + (attribute - kFirstRow) * sizeof(Vec4);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), BufferOffset(offset));
    }

    // Painted triangles may have switched the depth test off, and without it depth would not be
    // written either.
    glEnable(GL_DEPTH_TEST);
    SetEnabled(GL_CULL_FACE, !draw.shading.doubleSided);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.indices.count), GL_UNSIGNED_INT,
                            BufferOffset(draw.indices.first * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(draw.instances.count));
}

} // namespace Host
