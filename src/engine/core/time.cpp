/*
 * Turns successive readings of real time into frame lengths, and answers `Time` from the running
 * app's clock. `BeginFrame` adds scaled time to a store that `TakePhysicsStep` draws down one step
 * at a time, so a frame may hold several steps or none.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/clock.h"

namespace Engine {
namespace {

FrameClock& Clock() {
    return App::Current().Clock();
}

} // namespace

void FrameClock::BeginFrame(double realNow) {
    // A reading that went backwards counts as 0. After a jump from 3.0 to 5.0 the frame lasts 0.1
    // s, while `realTime` still becomes 5.0.
    const double elapsed = std::clamp<double>(realNow - realTime, 0, Time::kMaxDelta);
    realTime = realNow;
    realDelta = static_cast<float>(elapsed);
    gameDelta = realDelta * scale;
    gameTime += elapsed * scale;
    unsimulatedTime += elapsed * scale;
    ++frameCount;
}

bool FrameClock::TakePhysicsStep() {
    // Lets a sum of frame lengths that rounding left just short of a step still count as one.
    constexpr double kRounding = 1e-6;
    // Stays true until a call returns false, so the caller must repeat until then; otherwise
    // `Delta` keeps answering with the step's length.
    inPhysicsStep = unsimulatedTime + kRounding >= Time::kPhysicsStep;
    if (inPhysicsStep) {
        unsimulatedTime -= Time::kPhysicsStep;
    }
    return inPhysicsStep;
}

float Time::Delta(TimeBase base) {
    const FrameClock& clock = Clock();
    if (base == TimeBase::Real) {
        return clock.realDelta;
    }
    return clock.inPhysicsStep ? kPhysicsStep : clock.gameDelta;
}

double Time::Now(TimeBase base) {
    return base == TimeBase::Game ? Clock().gameTime : Clock().realTime;
}

float Time::PhysicsStepFraction() {
    // The rounding allowance can leave the store slightly below 0, and before the steps are taken
    // it can hold more than one.
    return static_cast<float>(std::clamp(Clock().unsimulatedTime / kPhysicsStep, 0.0, 1.0));
}

std::int64_t Time::FrameCount() {
    return Clock().frameCount;
}

std::int64_t Time::UnixMicroseconds() {
    return App::Current().Host<IClock>().UnixMicroseconds();
}

float Time::Scale() {
    return Clock().scale;
}

void Time::SetScale(float scale) {
    Clock().scale = std::max(0.f, scale);
}

} // namespace Engine
