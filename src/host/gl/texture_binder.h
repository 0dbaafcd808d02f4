#pragma once

#include "engine/graphics/texture.h"
#include "host/gl/gl_object.h"
#include "host/gl/resident_cache.h"

namespace Host {

/// Uploads the engine's textures, with premultiplied alpha and mipmaps, and binds them to texture unit 0.
class TextureBinder {
public:
    enum class Wrap { Repeat, Clamp };

    void BeginFrame() { _textures.DropUnused(); }
    void Bind(const Engine::TexturePtr& texture, Wrap wrap);

private:
    struct Resident {
        explicit Resident(const Engine::Texture& /*texture*/) {}

        GlTexture texture;
        int revision = -1;
    };

    ResidentCache<Engine::Texture, Resident> _textures;
};

} // namespace Host
