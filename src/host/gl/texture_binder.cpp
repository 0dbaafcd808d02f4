/*
 * Uploads on demand: binding a texture looks up its resident entry and sends the pixels only when
 * the revision differs from the one last uploaded. Distance fields go up unchanged with a single
 * level, while other textures pass through premultiplying and get mipmaps.
 */
#include "host/gl/texture_binder.h"

#include <cstdint>

namespace Host {
namespace {

using Engine::Bitmap;
using Engine::Texture;

Bitmap Premultiplied(Bitmap bitmap) {
    for (Engine::Color32& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51, not 50.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
        }
    }
    return bitmap;
}

void UploadPixels(const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void UploadTexture(const Texture& texture) {
    if (texture.GetKind() == Texture::Kind::DistanceField) {
        UploadPixels(texture.Pixels());
        // The default filter expects mipmaps, and without them the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        UploadPixels(Premultiplied(texture.Pixels()));
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
}

} // namespace

void TextureBinder::Bind(const Engine::TexturePtr& texture, Wrap wrap) {
    Resident& resident = _textures.Get(texture);
    // Binding comes first, because the upload and the parameters act on the bound texture.
    glBindTexture(GL_TEXTURE_2D, resident.texture.Name());
    if (resident.revision != texture->Revision()) {
        UploadTexture(*texture);
        resident.revision = texture->Revision();
    }
    const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

} // namespace Host
