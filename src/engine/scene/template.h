#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/object.h"

namespace Engine {

namespace Detail {

/// The half of `Template` that does not depend on the type.
class TemplateBase {
public:
    /// False for a template that was never set. Using such a one throws.
    explicit operator bool() const { return _recipe != nullptr; }
    const std::string& Name() const;
    /// Copies of one template are equal.
    bool operator==(const TemplateBase&) const = default;

protected:
    using Builder = std::function<Entity&(Object& root)>;

    TemplateBase() = default;
    TemplateBase(std::string name, Builder build);

    Entity& Make(Ref<Transform> parent, const Placement& placement, const std::function<void(Entity&)>& prepare) const;
    Entity& GetPrototype() const;

private:
    struct Recipe;

    Recipe& GetRecipe() const;

    std::shared_ptr<Recipe> _recipe;
};

} // namespace Detail

/// A recipe for objects: a builder that fills an empty root and returns its main component, a `T`.
/// The builder of a `Template<Object>` returns nothing. To hold a template, `T` need only be declared.
///
///     Template<Customer> lady("Lady", [](Object& root) { return BuildCustomer(root, kLadyLook); });
///     auto customer = lady.Instantiate(door);
template <class T = Object>
class Template : public Detail::TemplateBase {
public:
    Template() = default;

    template <std::invocable<Object&> Function>
    Template(std::string name, Function build)
        : TemplateBase(std::move(name), [build = std::move(build)](Object& root) -> Entity& {
              if constexpr (std::is_same_v<T, Object>) {
                  build(root);
                  return root;
              } else {
                  return dynamic_cast<Entity&>(*Ref<T>(build(root)));
              }
          }) {}

    template <class U>
        requires(!std::same_as<U, T> && (std::same_as<T, Object> || std::convertible_to<U*, T*>))
    Template(const Template<U>& other) : TemplateBase(other) {}

    /// Builds a copy under `parent`, or with an empty one at the top of the active scene, and then wakes it.
    Ref<T> Instantiate(Ref<Transform> parent = {}, const Placement& placement = {}) const {
        return Cast(Make(parent, placement, {}));
    }
    /// The same, with a last word on the copy before it wakes.
    template <std::invocable<T&> Function>
    Ref<T> Instantiate(Ref<Transform> parent, const Placement& placement, Function prepare) const {
        return Cast(Make(parent, placement, [&](Entity& made) { prepare(*Cast(made)); }));
    }

    /// A copy that never wakes and that no search finds, for code that only reads a template's fields.
    Ref<T> Prototype() const { return Cast(GetPrototype()); }

private:
    static Ref<T> Cast(Entity& made) {
        if constexpr (std::is_same_v<T, Object>) {
            if (const auto* component = dynamic_cast<Component*>(&made)) {
                return component->GetObject();
            }
        }
        return dynamic_cast<T*>(&made);
    }
};

} // namespace Engine
