#pragma once

#include <algorithm>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/scene/template.h"
#include "game_shell/high_score/high_score_block.h"

namespace Game {

/// The row of score blocks behind a runner level's finish line. Scores go in steps of `minScore`, or of 1 while that is
/// below 1.
class HighScorePlatform final : public Component {
public:
    struct Destination {
        /// Empty when no block has the score.
        Ref<HighScoreBlock> block;
        float speed = 0;
    };

    Template<HighScoreBlock> blockTemplate;
    Ref<Transform> blockParent;
    Ref<VirtualCamera> virtualCam;
    int minScore = 1;
    int maxScore = 10;
    float speedFactor = 1;
    /// From one generated block to the next.
    Vec3 blockOffset = kZero;
    /// Makes a block for every score as the platform wakes.
    bool generate = false;
    std::vector<Ref<HighScoreBlock>> blocks;
    /// Generated blocks take these in turn, made opaque.
    std::vector<Color32> colors = DefaultColors();

    /// A rainbow of 42.
    static std::vector<Color32> DefaultColors();

    /// Points its camera at `target` and raises it above the one tagged "FollowerCam".
    void StartAction(Ref<Transform> target, float score) const;
    /// The block that a score reaches, and how fast to get there.
    Destination CalculateDestinationExact(const Transform& fromTransform, float score) const;
    Ref<HighScoreBlock> FindScoreBlock(int score) const;

private:
    void OnCreate() override;
    void OnStart() override { generate = false; }

    int ScoreStep() const { return std::max(minScore, 1); }
};

} // namespace Game
