#pragma once

#include <cstdint>

namespace Engine {

/// Which time a wait or a tween runs in. Game time follows the time scale; real time ignores it.
enum class TimeBase { Game, Real };

/// The running app's clocks. All but the wall clock stand still during a frame.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
/// No frame is longer than this: after a stall the game has paused, it does not jump.
inline constexpr float kMaxDelta = 0.1f;

/// The length of this frame; inside a physics step, the game time of that step.
float Delta(TimeBase base = TimeBase::Game);
/// Seconds since the app started. Real time also counts what stalls took from the frames.
double Now(TimeBase base = TimeBase::Game);
/// How far the frame has got past the last physics step, as a share of a step.
float PhysicsStepFraction();
std::int64_t FrameCount();
std::int64_t UnixMicroseconds();

float Scale();
/// Applies from the next frame on. Negative values count as 0.
void SetScale(float scale);

} // namespace Time

/// The state behind `Time`, which the app advances.
struct FrameClock {
    void BeginFrame(double realNow);
    /// Takes one physics step out of the game time that has built up; false when there is not enough.
    bool TakePhysicsStep();

    double gameTime = 0;
    double realTime = 0;
    double unsimulatedTime = 0;
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

} // namespace Engine
