#pragma once

#include <span>
#include <typeindex>

#include "engine/scene/template.h"
#include "services_sdk/modules/offline_view.h"
#include "services_sdk/utilities/component_singleton.h"

namespace Engine {
class Canvas;
}

namespace TandrilSDK {

/// A game's own look for one of the SDK's views.
struct ViewRegistration {
    std::type_index ViewClassType = typeid(void);
    Engine::Template<> Template;
};

/// The root of the SDK's own views: an overlay above the game's UI that survives scene loads.
class TandrilUI final : public ComponentSingleton<TandrilUI> {
public:
    static constexpr int kSortingOrder = 1000;

    /// Empty when the root has none.
    Ref<OfflineView> offlineView;

    /// The root in the scenes, or else a new one from the SDK's template.
    static Ref<TandrilUI> Instance();

    /// Finds or makes the canvas, and finds the views.
    void Init();

    void RegisterViews(std::span<const ViewRegistration> viewRegistrations);
    /// Puts a copy of the registration's template in the place of the present view, if it is one for a `T`.
    template <class T>
    void RegisterView(const ViewRegistration& viewRegistration) {
        Register(viewRegistration, typeid(T));
    }

private:
    void OnCreate() override;
    void Register(const ViewRegistration& registration, std::type_index type);

    Ref<Canvas> _canvas;
};

/// The root with the SDK's plain offline panel.
Template<TandrilUI> TandrilUITemplate();

} // namespace TandrilSDK
