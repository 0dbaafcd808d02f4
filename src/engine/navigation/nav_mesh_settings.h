#pragma once

namespace Engine {

/// The walker that a navigation mesh is made for, and how finely it is made.
struct NavMeshSettings {
    /// The distance kept from obstacles and from the floor's edge. Gaps under twice this, plus two cells, close.
    float agentRadius = 0.3f;
    /// Whatever hangs higher than this above the ground is walked under.
    float agentHeight = 1.6f;
    /// A volume whose top is within this of the ground is floor; one that rises higher is an obstacle.
    float stepHeight = 0.15f;
    float cellSize = 0.1f;
};

} // namespace Engine
