/*
 * Keeps one mailbox in the app for posted work, delivers it in `OnUpdate` and closes it when its
 * holder is destroyed.
 */
#include "engine/scene/main_thread_dispatcher.h"

#include "engine/core/app.h"

namespace Engine {

Mailbox MainThreadDispatcher::Queue() {
    struct Shared {
        ~Shared() { mailbox.Close(); }
        Mailbox mailbox;
    };
    return App::Current().Get<Shared>().mailbox;
}

void MainThreadDispatcher::OnUpdate() {
    Queue().Deliver();
}

} // namespace Engine
