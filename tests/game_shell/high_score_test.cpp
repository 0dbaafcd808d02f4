/*
 * Checks a platform that lines up score blocks between a minimum and a maximum and sends the
 * player to the one that fits a score. The fixture builds the platform from a block template, and
 * the platform makes the blocks itself. The tests then ask it for destinations, touch a block, or
 * start its action and read the camera's priority.
 */
#include "engine/feedback/effects.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "game_shell/high_score/high_score_platform.h"
#include "tests/game_shell/track_test.h"

namespace Game {
namespace {

using namespace Testing;

class HighScoreTest : public TrackTest {
protected:
    static Ref<HighScoreBlock> BuildBlock(Object& root) {
        const auto block = root.AddComponent<HighScoreBlock>();
        root.AddComponent<BoxCollider>()->SetTrigger(true);
        for (Ref<Object>* box : {&block->leftBox, &block->rightBox}) {
            *box = root.Add<MeshRenderer>("Box")->GetObject();
            (*box)->Add<WorldText>("Score");
        }
        block->feedbacks = root.AddComponent<FeedbackPlayer>();
        // The haptic effect gives the test something to count: the host records each preset that
        // is played.
        block->feedbacks->Add<HapticEffect>(HapticPreset::LightImpact);
        return block;
    }

    /// Its blocks are 4 apart, from the origin on.
    static Ref<HighScorePlatform> AddPlatform(int minScore, int maxScore) {
        Ref<HighScorePlatform> platform;
        Build([&](Object& root) {
            platform = root.AddComponent<HighScorePlatform>();
            platform->blockTemplate = {"Block", BuildBlock};
            platform->blockParent = root.GetTransform();
            platform->virtualCam = root.Add<VirtualCamera>("Camera");
            platform->minScore = minScore;
            platform->maxScore = maxScore;
            platform->blockOffset = {0, 0, 4};
            platform->generate = true;
        });
        return platform;
    }
};

TEST_F(HighScoreTest, AScoreReachesTheNearestBlockWithinTheRange) {
    const auto platform = AddPlatform(2, 10);
    // The blocks count in steps of the minimum, here 2, so 4.9 goes to 4 and 5.1 to 6. Scores
    // outside the range end at its nearest edge. 1e20 fits no int, so it has to be bounded before
    // it becomes a whole score.
    for (const auto& [score, reached, speed] :
         {std::tuple{-3.0f, 2, 0.0f}, {4.9f, 4, 2}, {5.1f, 6, 4}, {1e20f, 10, 4}}) {
        const auto destination = platform->CalculateDestinationExact(platform->GetTransform(), score);
        EXPECT_EQ(destination.block->score, reached) << score;
        EXPECT_EQ(destination.speed, speed) << score;
    }
    // Without blocks there is no destination to point to, but the call must still return a speed.
    platform->blocks.clear();
    const auto destination = platform->CalculateDestinationExact(platform->GetTransform(), 6);
    EXPECT_FALSE(destination.block);
    EXPECT_EQ(destination.speed, 3);
}

// The minimum doubles as the step between blocks, and a step of 0 would never get anywhere. Steps
// of 1 take its place, so 2.7 goes to 3.
TEST_F(HighScoreTest, AMinimumScoreOfZeroCountsInOnes) {
    const auto platform = AddPlatform(0, 5);
    for (const auto& [score, reached, speed] : {std::tuple{0.0f, 0, 0.0f}, {2.7f, 3, 2}}) {
        const auto destination = platform->CalculateDestinationExact(platform->GetTransform(), score);
        EXPECT_EQ(destination.block->score, reached);
        EXPECT_EQ(destination.speed, speed);
    }
}

TEST_F(HighScoreTest, ABlockShowsItsScoreAndAnswersThePlayer) {
    // The scores 1, 2 and 3 stand at z = 0, 4 and 8, so the visitors below are put at z = 4 to
    // touch this block.
    const auto block = AddPlatform(1, 3)->FindScoreBlock(2);
    EXPECT_EQ(block->rightBox->GetComponentInChildren<WorldText>()->text, "2x");
    EXPECT_EQ(block->leftBox->GetComponent<Renderer>()->BaseColor(), Color::Hex(0xE95600));

    Put(AddVisitor(Tags::kObstacle), {0, 0, 4});
    Put(AddVisitor(Tags::kPlayer), {0, 0, 4});
    // One preset for two visitors: the obstacle sets off nothing.
    EXPECT_EQ(host.haptics.presets.size(), 1);
}

TEST_F(HighScoreTest, ItsCameraOutranksTheFollowerCamera) {
    const auto platform = AddPlatform(1, 3);
    platform->StartAction(platform->GetTransform(), 0);
    EXPECT_EQ(platform->virtualCam->Priority(), 11);
    EXPECT_EQ(platform->virtualCam->lookAt, &platform->GetTransform());

    // This camera appears after the first action, so its priority has to be looked up again at the
    // next one. The platform's camera then goes one above it, from 40 to 41.
    Object& follower = Object::Create("Follower");
    follower.tag = Tags::kFollowerCam;
    follower.AddComponent<VirtualCamera>()->SetPriority(40);
    platform->StartAction(platform->GetTransform(), 0);
    EXPECT_EQ(platform->virtualCam->Priority(), 41);
}

} // namespace
} // namespace Game
