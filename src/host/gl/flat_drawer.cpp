/*
 * Draws painted triangles with three builds of one shader pair: plain colour, picture and distance
 * field. The constructor records the vertex layout once, BeginFrame uploads the frame's vertices
 * and indices, and each Draw then issues a range of those indices, so BeginFrame must come first.
 */
#include "host/gl/flat_drawer.h"

#include <cstddef>

#include <fmt/format.h>

#include "host/gl/shaders.h"

namespace Host {

using namespace Engine;

FlatDrawer::FlatDrawer(TextureBinder& textures)
    : _textures(textures),
      _plain("", Shaders::kFlatVertex, Shaders::kFlatFragment),
      _picture("#define PICTURE\n", Shaders::kFlatVertex, Shaders::kFlatFragment),
      _distanceField(fmt::format("#define DISTANCE_FIELD\n#define DISTANCE_FIELD_RANGE {:.1f}\n", kDistanceFieldRange),
                     Shaders::kFlatVertex, Shaders::kFlatFragment) {
    // The vertex array remembers which buffer each attribute reads, so later uploads into the same
    // buffer need no new description.
    glBindVertexArray(_vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    GLuint attribute = 0;
    const auto describe = [&](GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. Attributes
        // are numbered in the order of the calls below.
        glVertexAttribPointer(attribute++, size, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE,
                              sizeof(FlatVertex), BufferOffset(offset));
    };
    describe(3, GL_FLOAT, offsetof(FlatVertex, position));
    describe(2, GL_FLOAT, offsetof(FlatVertex, uv));
    describe(4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    describe(1, GL_FLOAT, offsetof(FlatVertex, edge));
    describe(1, GL_FLOAT, offsetof(FlatVertex, saturation));
}

void FlatDrawer::BeginFrame(const DrawList& list) {
    // The index buffer's binding belongs to the bound vertex array. Without this line the upload
    // would alter another drawer's array.
    glBindVertexArray(_vertexArray.Name());
    Upload(_vertices, GL_ARRAY_BUFFER, list.flatVertices, GL_STREAM_DRAW);
    Upload(_indices, GL_ELEMENT_ARRAY_BUFFER, list.flatIndices, GL_STREAM_DRAW);
}

void FlatDrawer::Draw(const FlatDraw& draw, const Mat4& viewProjection) {
    const Program& program = ProgramFor(draw.texture);
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    if (draw.texture) {
        _textures.Bind(draw.texture, TextureBinder::Wrap::Clamp);
    }

    // Mesh draws come between these and may leave colour writes off or culling on, so the state is
    // set anew each time.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    SetEnabled(GL_DEPTH_TEST, draw.depthTest);
    // What is painted right on a floor or a wall wins against it.
    SetEnabled(GL_POLYGON_OFFSET_FILL, draw.depthTest);
    glPolygonOffset(-1.0f, -4.0f);

    glBindVertexArray(_vertexArray.Name());
    // The range counts indices, while OpenGL wants bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indices.count), GL_UNSIGNED_INT,
                   BufferOffset(draw.indices.first * sizeof(std::uint32_t)));
}

const Program& FlatDrawer::ProgramFor(const TexturePtr& texture) const {
    if (!texture) {
        return _plain;
    }
    return texture->GetKind() == Texture::Kind::DistanceField ? _distanceField : _picture;
}

} // namespace Host
