/*
 * Fills in and toggles the offline panel, skipping parts that are unset.
 */
#include "services_sdk/modules/offline_view.h"

#include "engine/ui/label.h"
#include "services_sdk/modules/offline_play.h"

namespace TandrilSDK {

void OfflineView::Setup(const OfflinePlayConfig& config) {
    if (txtTitle) {
        txtTitle->SetText(config.Title);
    }
    if (txtMessage) {
        txtMessage->SetText(config.Message);
    }
}

void OfflineView::OnTryAgainClick() {
    // While still offline the panel stays up. OfflinePlay's polling isn't told of the click.
    if (OfflinePlay::IsInternetConnected()) {
        Hide();
    }
}

void OfflineView::SetShown(bool shown) {
    if (panel) {
        panel->SetActive(shown);
    }
}

} // namespace TandrilSDK
