#pragma once

#include "engine/core/mailbox.h"
#include "engine/scene/object.h"

namespace Engine {

/// Runs the work that other threads have queued, in its update. Without one in a loaded scene, the work waits.
class MainThreadDispatcher final : public Component {
public:
    /// Take the queue on the main thread; post to it from any.
    static Mailbox Queue();

private:
    void OnUpdate() override;
};

} // namespace Engine
