#pragma once

#include "engine/core/mailbox.h"
#include "services_sdk/utilities/component_singleton.h"

namespace TandrilSDK {

/// The SDK's own main-thread dispatcher: it runs what was queued in its next update.
class TandrilDispatcher final : public ComponentSingleton<TandrilDispatcher> {
public:
    /// Take the queue on the main thread; post to it from any.
    const Mailbox& Queue() const { return _queue; }

private:
    void OnUpdate() override { _queue.Deliver(); }
    void OnDestroy() override { _queue.Close(); }

    Mailbox _queue;
};

} // namespace TandrilSDK
