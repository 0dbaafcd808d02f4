/*
 * Lays out a row of score blocks and works out which of them a score reaches and how fast.
 * Generated blocks are added to the same list that the lookup by score searches. Generation and
 * lookup share one step, and the lookup needs an exact match, so a change to the step must reach
 * both. The camera switch stands apart from this.
 */
#include "game_shell/high_score/high_score_platform.h"

#include "engine/scene/scenes.h"
#include "framework/extensions/number_extensions.h"
#include "game_shell/components/camera_changer.h"
#include "game_shell/tags.h"

namespace Game {
namespace {

constexpr int kPriorityWithoutFollowerCam = 11;

constexpr std::uint32_t kRainbow[] = {
    0xE83700, 0xE95600, 0xE97500, 0xEA9400, 0xEBB400, 0xEBD300, 0xE5E500, 0xBFE100, 0x99DD00, 0x73DA00, 0x4CD600,
    0x26D200, 0x00CE00, 0x00C325, 0x00B94A, 0x00AE6F, 0x00A393, 0x0099B8, 0x008EDD, 0x007ADD, 0x0066DC, 0x0052DC,
    0x003DDC, 0x0029DB, 0x2A00D8, 0x4B05C8, 0x6B0AB8, 0x8C0FA9, 0xAC1499, 0xCC1989, 0xED1E79, 0xF0328F, 0xF345A6,
    0xF659BC, 0xF96DD2, 0xFC80E9, 0xFF94FF, 0xFB84D4, 0xF775AA, 0xF36680, 0xF05655, 0xEC472B};
constexpr float kRainbowAlpha = 1 / 255.0f;

} // namespace

std::vector<Color32> HighScorePlatform::DefaultColors() {
    std::vector<Color32> colors;
    for (const std::uint32_t rgb : kRainbow) {
        colors.emplace_back(Color::Hex(rgb, kRainbowAlpha));
    }
    return colors;
}

void HighScorePlatform::OnCreate() {
    if (!generate) {
        return;
    }
    // With `minScore` 5 and `maxScore` 20 this makes 5, 10, 15 and 20. With 0 and 3 the step is 1,
    // which keeps the loop from standing still, and the blocks are 0 to 3.
    for (int index = 0; minScore + index * ScoreStep() <= maxScore; ++index) {
        // The index wraps around, so with 42 colours the block at index 42 takes the first one
        // again.
        const Color color = colors.empty() ? kWhite : colors[index % colors.size()].ToColor().WithAlpha(1);
        const auto block = blockTemplate.Instantiate(blockParent, {.at = blockOffset * static_cast<float>(index)});
        block->Set(minScore + index * ScoreStep(), color);
        blocks.push_back(block);
    }
}

void HighScorePlatform::StartAction(Ref<Transform> target, float /*score*/) const {
    CameraChanger::ChangeTarget(*virtualCam, target);
    const Ref<Object> follower = FindObjectWithTag(Tags::kFollowerCam);
    const auto followerCam = follower ? follower->GetComponent<VirtualCamera>() : nullptr;
    // One above the follower camera's present priority, read at each call, so it wins whatever
    // value that camera has.
    virtualCam->SetPriority(followerCam ? followerCam->Priority() + 1 : kPriorityWithoutFollowerCam);
}

HighScorePlatform::Destination HighScorePlatform::CalculateDestinationExact(const Transform& fromTransform,
                                                                            float score) const {
    const auto step = static_cast<float>(ScoreStep());
    const int reached = Clamp(TruncateToInt(NumberExtensions::RoundToNearest(score, step)), minScore, maxScore);
    const auto block = FindScoreBlock(reached);
    // Without a block to measure to, the score itself serves as the distance.
    const float distance =
        block ? Distance(fromTransform.Position(), block->GetTransform().Position()) : static_cast<float>(reached);
    // With a step of 5 and a `speedFactor` of 1, a distance of 20 gives a speed of 4. A distance
    // of 60 would give 12 and is held to 10, twice the step.
    return {block, Clamp(speedFactor * distance / step, 0.0f, 2 * step)};
}

Ref<HighScoreBlock> HighScorePlatform::FindScoreBlock(int score) const {
    const auto found = std::ranges::find_if(blocks, [score](const auto& block) { return block->score == score; });
    return found == blocks.end() ? nullptr : *found;
}

} // namespace Game
