#pragma once

#include "engine/scene/object.h"
#include "services_sdk/modules/offline_play_config.h"
#include "services_sdk/prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace TandrilSDK {

/// The panel that asks for a connection. It starts hidden; any of its parts may be left unset.
class OfflineView final : public Component {
public:
    Ref<Object> panel;
    Ref<Image> icon;
    Ref<Label> txtMessage;
    Ref<Label> txtTitle;

    void Setup(const OfflinePlayConfig& config);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Hides the panel if the connection is back.
    void OnTryAgainClick();

private:
    void OnCreate() override { Hide(); }
    void SetShown(bool shown);
};

} // namespace TandrilSDK
