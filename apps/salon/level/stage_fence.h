#pragma once

#include "engine/navigation/nav_surface.h"
#include "salon/care/stage.h"

namespace Game::Orchidia {

/// On an obstacle that keeps everybody out of a stage, until that is open and new ways through it can be found.
class StageFence final : public Component {
public:
    Ref<Stage> stage;
    Ref<NavSurface> surface;

    void RemoveIfOpen() {
        if (stage->IsUnlocked()) {
            NavSurface& ways = *surface;
            GetObject().DestroyNow();
            ways.Bake();
        }
    }

private:
    void OnStart() override { RemoveIfOpen(); }
};

} // namespace Game::Orchidia
