/*
 * Builds objects from a recipe that copies of a template share, along with its prototype. Name,
 * Make and GetPrototype go through GetRecipe, which throws when no recipe was set. GetPrototype
 * uses Make too, but under the root of the prototypes' scene, and keeps the result for later
 * calls.
 */
#include "engine/scene/template.h"

#include "engine/scene/scenes.h"

namespace Engine::Detail {

struct TemplateBase::Recipe {
    std::string name;
    Builder build;
    Ref<Entity> prototype;
};

TemplateBase::TemplateBase(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(Recipe{.name = std::move(name), .build = std::move(build)})) {}

const std::string& TemplateBase::Name() const {
    return GetRecipe().name;
}

Entity& TemplateBase::Make(Ref<Transform> parent, const Placement& placement,
                           const std::function<void(Entity&)>& prepare) const {
    const Recipe& recipe = GetRecipe();
    Object& holder = parent ? parent->GetObject() : Scenes::Current().Active().Root();
    // Filled in by the callback, so BuildChild has to run it before returning: the pointer is
    // dereferenced at the end.
    Entity* made = nullptr;
    holder.BuildChild(recipe.name, placement, [&](Object& root) {
        root.layer = 0;
        made = &recipe.build(root);
        if (prepare) {
            prepare(*made);
        }
    });
    return *made;
}

Entity& TemplateBase::GetPrototype() const {
    Recipe& recipe = GetRecipe();
    if (!recipe.prototype) {
        recipe.prototype = Make(Scenes::Current().Prototypes().Root().GetTransform(), {}, {});
    }
    return *recipe.prototype;
}

TemplateBase::Recipe& TemplateBase::GetRecipe() const {
    if (!_recipe) {
        throw EmptyRefError("The template is not set");
    }
    return *_recipe;
}

} // namespace Engine::Detail
