/*
 * Keeps one vertex array and one pair of buffers for all painted triangles of a frame, and picks a
 * program for each draw by its texture.
 */
#pragma once

#include "engine/graphics/draw_list.h"
#include "host/gl/gl_object.h"
#include "host/gl/program.h"
#include "host/gl/texture_binder.h"

namespace Host {

/// Issues a draw list's painted triangles.
class FlatDrawer {
public:
    explicit FlatDrawer(TextureBinder& textures);

    /// Uploads the frame's painted triangles.
    void BeginFrame(const Engine::DrawList& list);
    // Needs the BeginFrame of the same list, since the draw holds only a range of indices.
    void Draw(const Engine::FlatDraw& draw, const Engine::Mat4& viewProjection);

private:
    const Program& ProgramFor(const Engine::TexturePtr& texture) const;

    TextureBinder& _textures;
    Program _plain;
    Program _picture;
    Program _distanceField;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlVertexArray _vertexArray;
};

} // namespace Host
