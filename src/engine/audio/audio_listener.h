#pragma once

#include "engine/scene/object.h"

namespace Engine {

/// The ears: spatial sounds fade with their distance from this object. Of several, the one enabled last listens.
class AudioListener final : public Component {
public:
    /// Empty when none is enabled.
    static Ref<AudioListener> Current();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
