/*
 * Builds the offline screen in code: an overlay canvas, an OfflineView that fills it, and a system
 * dialog inside that view. BuildTandrilUI gives the view the dialog's parts and connects the
 * button to the view's handler, then puts TandrilUI on the root, and TandrilUITemplate pairs that
 * builder with a name.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/system_dialog.h"
#include "services_sdk/modules/tandril_ui.h"

namespace TandrilSDK {
namespace {

// Paint order matters here: the white slash, 22 wide, covers the arcs and lies under the red one,
// 11 wide, so a gap of 5.5 shows on each side.
constexpr const char* kNoNetworkIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="112">
  <g fill="none" stroke="#b4bccf" stroke-width="11" stroke-linecap="round">
    <path d="M12 40a76 76 0 0 1 104 0M29 59a51 51 0 0 1 70 0M47 77a25 25 0 0 1 34 0"/>
    <circle cx="64" cy="96" r="3"/>
    <path d="M24 10l80 92" stroke="#fff" stroke-width="22"/>
    <path d="M24 10l80 92" stroke="#f0506a"/>
  </g>
</svg>)";

Ref<TandrilUI> BuildTandrilUI(Object& root) {
    Object& canvas = AddOverlayCanvas(root, "Canvas")->GetObject();
    const auto view = AddElement<OfflineView>(canvas, "OfflineView", Region::Fill());
    const SystemDialog dialog =
        AddSystemDialog(view->GetObject(), "You are offline", "Connect to the internet to go on.",
                        {Texture::FromSvg("No network", kNoNetworkIcon)});
    view->panel = dialog.panel;
    view->icon = dialog.icon;
    view->txtTitle = dialog.title;
    view->txtMessage = dialog.message;
    dialog.AddButton("Try again")->onClick.Connect(view, &OfflineView::OnTryAgainClick);
    return root.AddComponent<TandrilUI>();
}

} // namespace

Template<TandrilUI> TandrilUITemplate() {
    return {"TandrilUI", BuildTandrilUI};
}

} // namespace TandrilSDK
