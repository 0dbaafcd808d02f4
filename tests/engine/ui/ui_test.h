#pragma once

#include "engine/ui/ui.h"
#include "tests/support/app_test.h"
#include "tests/support/ui_checks.h"

namespace Testing {

/// An empty overlay on a 540 by 960 screen, where a unit is a pixel.
class UiTest : public AppTest {
protected:
    static constexpr Engine::Vec2 kMiddle{270, 480};

    void SetUp() override {
        AppTest::SetUp();
        canvas = Engine::AddOverlayCanvas(Build([](Engine::Object&) {}), "Canvas")->GetObject();
    }

    void TapAt(Engine::Vec2 point) {
        host.input.Tap(point);
        RunFrames(2);
    }

    void Lift() {
        host.input.Lift();
        RunFrames();
    }

    Engine::Ref<Engine::Object> canvas;
};

} // namespace Testing
