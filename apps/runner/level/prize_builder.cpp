/*
 * Builds what the runner can win: rows of gems, rows of math gates, and the finish with its score
 * platform. The gems hang under one CollectibleManager, which is given the GemsChanged channel for
 * its currency changes. The gates of a row know one another as neighbours and sink together once
 * one of them is passed. The platform takes its score range from Rewards and a builder for its
 * blocks from here. Gates and platform are returned, so that the caller can connect them to the
 * rest of the level.
 */
#include "apps/runner/level/prize_builder.h"

#include "apps/common/models/add_model.h"
#include "apps/common/models/palette.h"
#include "apps/common/sound/studio_sounds.h"
#include "apps/common/theme/styles.h"
#include "apps/runner/bindings/channels.h"
#include "apps/runner/course/rewards.h"
#include "apps/runner/models/track_models.h"
#include "engine/animation/animator.h"
#include "engine/feedback/effects.h"
#include "engine/tween/tweens.h"
#include "game_shell/collectibles/collectible.h"
#include "game_shell/collectibles/collectible_manager.h"
#include "game_shell/tags.h"

namespace Game {
namespace {

constexpr float kGemHeight = 0.8f;
constexpr float kGemReach = 0.6f;
constexpr float kGemTurnSeconds = 2.4f;
constexpr float kGateSinkSeconds = 0.3f;
/// The run up the platform takes this long, wherever it ends.
constexpr float kScoreRunSeconds = 2.4f;
constexpr Vec3 kScoreViewOffset{1.6f, 5.2f, -8.5f};

std::shared_ptr<const AnimatorController> Twirl() {
    const Clip clip = Clip(kGemTurnSeconds)
                          .Looping()
                          .Turn("Model", [](float phase) { return Vec3{0, 360 * phase, 0}; })
                          .Move("Model", Swing(kZero, kUp * 0.16f, 2));
    return std::make_shared<AnimatorController>(clip);
}

CollectibleItem GemItem() {
    constexpr auto kType = CollectibleItem::Type::CollectibleType1;
    constexpr auto kFactor = CollectibleItem::FactorType::Positive;
    // The builder is stored in the template and outlives this call, so it holds the controller by
    // value. The gems it builds share that one controller, and the constexpr values need no
    // capture.
    const auto build = [twirl = Twirl()](Object& root) {
        AddModel(root, "Model", MeshOf(GemModel), {.at = kUp * kGemHeight});
        root.AddComponent<Animator>(twirl);
        // On the root rather than on the animated model, so the reach stays put while the gem
        // bobs.
        root.AddComponent<SphereCollider>(kGemReach, kUp * kGemHeight)->SetTrigger(true);
        const auto gem = root.AddComponent<Collectible>();
        gem->type = kType;
        gem->factorType = kFactor;
        gem->valueOfCollectible = 1;
    };
    return {kType, kFactor, {"Gem", build}};
}

Ref<WorldText> AddText(Object& parent, std::string name, float size, Vec2 box, const Placement& place) {
    const auto text = parent.Add<WorldText>(std::move(name), place);
    text->style = Theme::Headline(size);
    text->boxSize = box;
    return text;
}

// Here across is the middle of the gate, measured from the middle of the road, and width is its
// share of the road. Pane, frame, collider and text boxes all follow from width.
Ref<Door> AddGate(Object& row, const DoorItem& item, float across, float width) {
    const auto door = row.Add<Door>("Gate", {.at = kRight * across});
    Object& gate = door->GetObject();
    // Narrow enough that a runner off the middle of a row touches only the gate on its own side.
    gate.AddComponent<BoxCollider>(Vec3{width - 0.6f, kGateHeight, 0.3f}, kUp * (kGateHeight / 2))->SetTrigger(true);

    const auto glass = [](Color color) {
        return Material::Create({.color = color, .blend = Blend::Transparent, .lit = false});
    };
    const auto pane = AddModel(gate, "Pane", MeshOf(GatePaneModel, width));
    pane->castsShadows = false;
    door->doorItem = item;
    door->objRenderer = pane;
    door->positiveMaterial = glass(Palette::kGreen);
    door->negativeMaterial = glass(Palette::kRed);
    door->neutralMaterial = glass(Palette::kSlate);
    door->titleText = AddText(gate, "Title", 0.42f, {width - 0.2f, 0.6f}, {.at = {0, kGateHeight - 0.1f, -0.2f}});
    door->operationText = AddText(gate, "Operation", 1.3f, {width - 0.4f, 1.8f}, {.at = {0, 1.3f, -0.2f}});
    door->operationText->sortingOrder = 1;
    // Called once the item, pane, materials and texts are in place. The frame below copies the
    // colour that the pane has after this call, so it has to come later.
    door->UpdateVisuals();
    AddModel(gate, "Frame", MeshOf(GateFrameModel, width))->properties.baseColor = pane->BaseColor();
    return door;
}

/// A row that has been passed would stand between the runner and the camera.
void Sink(Object& row) {
    // Only the height shrinks. The row is switched off when the tween has ended, as doing it at
    // once would hide the sinking.
    ScaleTo(row.GetTransform(), {1, 0, 1}, kGateSinkSeconds).Then(&row, [&row] { row.SetActive(false); });
}

Ref<Object> AddScoreBox(Object& block, int lane) {
    const auto box = AddModel(block, "Box", MeshOf(ScoreBoxModel), {.at = kRight * LaneCenter(lane)});
    box->castsShadows = false;
    AddText(box->GetObject(), "Score", 1, {kTileSize - 0.3f, 2}, {.at = kUp * 0.02f, .turn = {90, 0, 0}});
    return box->GetObject();
}

// Serves as the template's builder in AddFinish, so it sets up a whole block from the root it is
// given. The boxes with the score stand in the outermost lanes, while the trigger spans the road,
// so a runner sets it off from any lane.
Ref<HighScoreBlock> BuildScoreBlock(Object& root) {
    const auto block = root.AddComponent<HighScoreBlock>();
    block->scoreSuffix.clear();
    block->leftBox = AddScoreBox(root, kLanes.front());
    block->rightBox = AddScoreBox(root, kLanes.back());
    AddModel(root, "Walk", MeshOf(ScoreWalkModel))->castsShadows = false;
    root.AddComponent<BoxCollider>(Vec3{kRoadWidth, 2, 1}, kUp)->SetTrigger(true);

    const auto pop = root.AddComponent<AudioSource>();
    pop->clip = Sounds::StackPop();
    // The sound waits for the AudioEffect below instead of starting as the block appears.
    pop->playOnEnable = false;
    block->feedbacks = root.AddComponent<FeedbackPlayer>();
    block->feedbacks->Add<AudioEffect>(pop);
    block->feedbacks->Add<HapticEffect>(HapticPreset::LightImpact);
    for (const Ref<Object>& box : {block->leftBox, block->rightBox}) {
        auto& rise = block->feedbacks->Add<PositionEffect>(box->GetTransform());
        // Read from each box after it was placed, since the two stand in different lanes. Each
        // then rises by 0.35 from its own spot.
        rise.origin = box->GetTransform().LocalPosition();
        rise.destination = rise.origin + kUp * 0.35f;
        rise.ease = Ease::OutBack;
    }
    return block;
}

} // namespace

void AddGems(Object& level, const Course& course, const SplinePath& path) {
    const auto manager = level.Add<CollectibleManager>("Gems");
    manager->dontDestroy = false;
    manager->onCurrencyChange = RunnerChannels::GemsChanged();
    const CollectibleItem gem = GemItem();
    // The first entry is left empty, which puts the gem at index 1.
    manager->allCollectableItems = {{}, gem};
    for (const Course::GemRow& row : course.gems) {
        for (int i = 0; i < row.count; ++i) {
            // Measured along the path, so a row bends with the road. The first gem is at row.at
            // and the third is two spacings further on.
            const float at = row.at + Course::GemRow::kSpacing * static_cast<float>(i);
            gem.objectTemplate.Instantiate(manager->GetTransform(), OnPath(path, at, LaneCenter(row.lane)));
        }
    }
}

std::vector<Ref<Door>> AddGateRow(Object& parent, const Placement& place, const Course::GateRow& row) {
    Object& gates = parent.AddChild("Gates", place);
    const float width = kRoadWidth / static_cast<float>(row.doors.size());
    std::vector<Ref<Door>> doors;
    doors.reserve(row.doors.size());
    for (const DoorItem& item : row.doors) {
        // The list's size before the push is the index of the new gate. On a road 9 wide, three
        // doors would be 3 wide each, with their centres at -3, 0 and 3.
        doors.push_back(
            AddGate(gates, item, (static_cast<float>(doors.size()) + 0.5f) * width - kRoadWidth / 2, width));
    }
    // A second loop, because the neighbours can be filled in only when the whole row exists. Each
    // door gets a copy of the list without itself, and passing any one of them sinks the row.
    for (const Ref<Door>& door : doors) {
        door->neighbourDoors = doors;
        std::erase(door->neighbourDoors, door);
        door->onPassed.Connect(&gates, [&gates] { Sink(gates); });
    }
    return doors;
}

Ref<HighScorePlatform> AddFinish(Object& parent, const Placement& place) {
    Object& line = AddModel(parent, "Finish", MeshOf(FinishModel), place)->GetObject();
    line.tag = Tags::kFinish;
    line.AddComponent<BoxCollider>(Vec3{kRoadWidth, 2, 1}, kUp)->SetTrigger(true);

    const Rewards& rewards = Rewards::Current();
    const auto platform = parent.Add<HighScorePlatform>("ScorePlatform", place);
    platform->blockTemplate = {"Block", BuildScoreBlock};
    // Half a block beyond the line, so that a first block centred there begins at the line itself.
    platform->blockParent =
        platform->GetObject().AddChild("Blocks", {.at = kForward * (kScoreBlockLength / 2)}).GetTransform();
    platform->blockOffset = kForward * kScoreBlockLength;
    platform->minScore = rewards.minScore;
    platform->maxScore = rewards.maxScore;
    // The speed grows with the score of one block: a minScore of 12 gives 12 / 2.4 = 5.
    platform->speedFactor = static_cast<float>(rewards.minScore) / kScoreRunSeconds;
    platform->generate = true;
    platform->virtualCam = parent.Add<VirtualCamera>("ScoreCamera");
    platform->virtualCam->followOffset = kScoreViewOffset;
    platform->virtualCam->aimOffset = kUp * 1.6f;
    platform->virtualCam->SetPriority(0);
    return platform;
}

} // namespace Game
