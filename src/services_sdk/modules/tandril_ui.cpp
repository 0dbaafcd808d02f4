/*
 * Finds or creates the root of the SDK's views and lets a game swap in its own offline panel.
 * Creation sets up the canvas and looks up the present panel, which registration can then replace.
 * When several registrations match, the last one that yields a panel stays.
 */
#include "services_sdk/modules/tandril_ui.h"

#include "engine/ui/canvas.h"
#include "services_sdk/utilities/tandril_logger.h"

namespace TandrilSDK {

Ref<TandrilUI> TandrilUI::Instance() {
    // Searches at each call instead of keeping a reference.
    const Ref<TandrilUI> found = FindComponent<TandrilUI>();
    return found ? found : TandrilUITemplate().Instantiate();
}

void TandrilUI::Init() {
    _canvas = GetComponentInChildren<Canvas>();
    if (!_canvas) {
        _canvas = AddOverlayCanvas(GetObject(), "Canvas");
    }
    _canvas->sortingOrder = kSortingOrder;
    offlineView = GetComponentInChildren<OfflineView>();
}

void TandrilUI::RegisterViews(std::span<const ViewRegistration> viewRegistrations) {
    for (const ViewRegistration& registration : viewRegistrations) {
        if (registration.ViewClassType == typeid(OfflineView)) {
            RegisterView<OfflineView>(registration);
        }
    }
}

void TandrilUI::OnCreate() {
    ComponentSingleton::OnCreate();
    Init();
}

void TandrilUI::Register(const ViewRegistration& registration, std::type_index type) {
    if (!registration.Template) {
        TandrilLogger::LogWarning("ViewClassType Prefab is null");
        return;
    }
    if (registration.ViewClassType != type) {
        return;
    }
    // Only what lies under the canvas is drawn.
    const Ref<Transform> parent = offlineView ? offlineView->GetTransform().Parent() : _canvas->GetTransform();
    // The copy is made and checked before the old panel goes, so a template without an OfflineView
    // doesn't cost the present one.
    if (const auto view = registration.Template.Instantiate(parent)->GetComponent<OfflineView>()) {
        if (offlineView) {
            offlineView->GetObject().Destroy();
        }
        offlineView = view;
    }
}

} // namespace TandrilSDK
