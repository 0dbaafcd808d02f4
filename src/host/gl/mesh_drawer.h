#pragma once

#include <map>

#include "engine/graphics/draw_list.h"
#include "host/gl/gl_object.h"
#include "host/gl/program.h"
#include "host/gl/resident_cache.h"
#include "host/gl/texture_binder.h"

namespace Host {

/// Issues a draw list's mesh draws.
class MeshDrawer {
public:
    explicit MeshDrawer(TextureBinder& textures);

    /// Uploads the frame's merged triangles and instances. `list` must outlive the frame's draws.
    void BeginFrame(const Engine::DrawList& list);
    /// Into the still map, or else into the frame's shadow map.
    void DrawShadow(const Engine::MeshDraw& draw, bool still);
    void Draw(const Engine::MeshDraw& draw);

private:
    struct Buffers {
        Buffers() = default;
        explicit Buffers(const Engine::Mesh& mesh) { Fill(mesh.Data(), GL_STATIC_DRAW); }
        void Fill(const Engine::MeshData& data, GLenum usage);

        GlBuffer vertices;
        GlBuffer indices;
    };

    struct Variant {
        explicit Variant(unsigned features);

        Program program;
        bool hasFrameUniforms = false;
    };

    unsigned FeaturesOf(const Engine::Shading& shading) const;
    const Program& Use(unsigned features);
    void SetFrameUniforms(const Program& program, unsigned features) const;
    void Issue(const Engine::MeshDraw& draw);

    TextureBinder& _textures;
    const Engine::DrawList* _list = nullptr;
    std::map<unsigned, Variant> _variants;
    ResidentCache<Engine::Mesh, Buffers> _meshes;
    Buffers _merged;
    GlBuffer _instances;
    GlVertexArray _vertexArray;
};

} // namespace Host
