#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "apps/common/models/model.h"
#include "engine/core/app.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Game {

/// A new mesh. For what appears once, such as a whole room's furniture merged into one model.
MeshPtr ToMesh(const Model& model);

/// The meshes that an app has made from recipes with these parameter types.
template <class... Params>
class MeshCache {
public:
    using Recipe = Model (*)(Params...);

    MeshPtr Get(Recipe recipe, Params... arguments) {
        const Key key{recipe, arguments...};
        for (const auto& [known, mesh] : _meshes) {
            if (known == key) {
                return mesh;
            }
        }
        return _meshes.emplace_back(key, ToMesh(recipe(arguments...))).second;
    }

private:
    using Key = std::tuple<Recipe, std::decay_t<Params>...>;

    std::vector<std::pair<Key, MeshPtr>> _meshes;
};

/// The mesh of `recipe(arguments...)`, made once per app. All who show it share it, and are drawn together.
template <class... Params>
MeshPtr MeshOf(Model (*recipe)(Params...), std::type_identity_t<Params>... arguments) {
    return App::Current().Get<MeshCache<Params...>>().Get(recipe, arguments...);
}

/// Adds a child that shows the mesh: `AddModel(street, "Tree", MeshOf(RoundTree, kGreen), {.at = corner})`.
Ref<MeshRenderer> AddModel(Object& parent, std::string name, MeshPtr mesh, const Placement& placement = {});

} // namespace Game
