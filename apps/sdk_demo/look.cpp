/*
 * Builds a page from a backdrop that fills the canvas and two centred labels on it, and returns
 * the backdrop's object for further children.
 */
#include "apps/sdk_demo/look.h"

#include "services_sdk/tandril.h"

namespace TandrilSDK::Samples {

Object& AddTitlePage(Object& canvas, std::string name) {
    const auto backdrop = AddShape(canvas, std::move(name), Region::Fill(), kNight);
    backdrop->blocksTouches = true;
    Object& page = backdrop->GetObject();
    AddLabel(page, "Title", Region::Centered({480, 70}, {0, 90}), "Tandril SDK", {.size = 58, .bold = true});
    // The centres lie 90 - 36 = 54 apart and half the heights take 35 + 15 = 50, which leaves 4
    // units between the labels.
    AddLabel(page, "Version", Region::Centered({480, 30}, {0, 36}), std::string(Tandril::kSdkVersionString),
             {.size = 24, .color = kMist});
    return page;
}

} // namespace TandrilSDK::Samples
