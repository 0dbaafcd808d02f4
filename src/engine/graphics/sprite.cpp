/*
 * Loads textures by asset name and keeps them in the app's `LoadedTextures`, so that later
 * requests share the first result.
 */
#include "engine/graphics/sprite.h"

#include <map>
#include <string>

#include "engine/core/app.h"
#include "engine/storage/assets.h"

namespace Engine {
namespace {

struct LoadedTextures {
    std::map<std::string, TexturePtr, std::less<>> byName;
};

TexturePtr ReadTexture(const std::string& name) {
    const Assets& assets = Assets::Current();
    // The PNG wins where both kinds exist. With neither, reading the SVG is what fails.
    if (const std::string png = name + ".png"; assets.FindFile(png)) {
        return Texture::FromPng(png, assets.ReadFile(png));
    }
    const std::string svg = name + ".svg";
    return Texture::FromSvg(svg, assets.ReadFile(svg));
}

} // namespace

Sprite Sprite::Load(std::string_view name, SpriteBorder border) {
    return {LoadTexture(name), border};
}

TexturePtr LoadTexture(std::string_view name) {
    auto& loaded = App::Current().Get<LoadedTextures>().byName;
    auto found = loaded.find(name);
    if (found == loaded.end()) {
        // The entry is added only after reading has succeeded, so a failed name is tried again
        // next time.
        found = loaded.emplace(name, ReadTexture(std::string(name))).first;
    }
    return found->second;
}

} // namespace Engine
