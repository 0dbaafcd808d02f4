#pragma once

#include "engine/tween/tweens.h"
#include "tests/support/app_test.h"

namespace Engine {

/// A box to move, and a record of the callbacks heard.
class TweenFixture : public Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        box = Object::Create("Box").GetTransform();
    }

    float X() const { return box->Position().x; }
    Tween SlideTo(float x, float seconds) { return MoveXTo(box, x, seconds).With(Ease::Linear); }
    std::function<void()> Note(std::string step) {
        return [this, step] { steps += step + ' '; };
    }

    Ref<Transform> box;
    std::string steps;
};

} // namespace Engine
