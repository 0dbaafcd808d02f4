/*
 * Builds a dialog out of the engine's own UI, on an overlay canvas under the root that is kept
 * across scene loads. Links open their address and leave the dialog up, while choices may close it
 * and run an action.
 */
#include "host/stand_ins/native_dialog.h"

#include "engine/core/app.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system_dialog.h"

namespace Host {

using namespace Engine;
using ButtonLook = SystemDialog::ButtonLook;

namespace {

/// Each dialog covers those before it.
struct DialogStack {
    // Held by the app and raised with each dialog: the first gets 100000, the next 100001.
    int nextOrder = 100'000;
};

void AddLink(const SystemDialog& dialog, const DialogLink& link) {
    if (!link.text.empty() && !link.url.empty()) {
        const auto button = dialog.AddButton(link.text, ButtonLook::Link);
        button->onClick.Connect(button, [url = link.url] { App::Current().Host<IDevice>().OpenUrl(url); });
    }
}

void AddChoice(const SystemDialog& dialog, Object& root, const DialogChoice& choice, ButtonLook look) {
    // The choice is copied, because the caller's list may be gone by the time of the click.
    dialog.AddButton(choice.text, look)->onClick.Connect(root, [&root, choice] {
        if (choice.closesDialog) {
            root.Destroy();
        }
        // Runs whether or not the dialog closes, and is skipped when empty.
        if (choice.action) {
            choice.action();
        }
    });
}

} // namespace

void ShowNativeDialog(std::string title, std::string message, const std::vector<DialogChoice>& choices,
                      const std::vector<DialogLink>& links) {
    Scenes::Current().Kept().Root().BuildChild("NativeDialog", {}, [&](Object& root) {
        Object& canvas = AddOverlayCanvas(root, "Canvas", App::Current().Get<DialogStack>().nextOrder++)->GetObject();
        const SystemDialog dialog = AddSystemDialog(canvas, std::move(title), std::move(message));
        for (const DialogLink& link : links) {
            AddLink(dialog, link);
        }
        for (const DialogChoice& choice : choices) {
            // Compares addresses, so the loop must go by reference. The list cannot be empty
            // inside the loop.
            AddChoice(dialog, root, choice, &choice == &choices.front() ? ButtonLook::Main : ButtonLook::Other);
        }
    });
}

} // namespace Host
