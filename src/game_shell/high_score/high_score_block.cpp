/*
 * Shows one score and one colour on a pair of boxes and plays an optional feedback on contact. The
 * setters store the value before they write it to both boxes, so field and display agree after a
 * call.
 */
#include "game_shell/high_score/high_score_block.h"

#include "engine/graphics/world_text.h"
#include "framework/managers/feedback_player_extensions.h"
#include "game_shell/tags.h"

namespace Game {

void HighScoreBlock::Set(int newScore, Color32 newColor) {
    SetScore(newScore);
    SetColor(newColor);
}

void HighScoreBlock::SetScore(int newScore) {
    score = newScore;
    for (const Ref<Object>& box : {leftBox, rightBox}) {
        // A score of 3 with the suffix "x" reads "3x".
        box->GetComponentInChildren<WorldText>()->text = fmt::format("{}{}", score, scoreSuffix);
    }
}

void HighScoreBlock::SetColor(Color32 newColor) {
    color = newColor;
    for (const Ref<Object>& box : {leftBox, rightBox}) {
        box->GetComponent<Renderer>()->OwnMaterial().color = color.ToColor();
    }
}

void HighScoreBlock::OnTriggerEnter(Collider& other) {
    if (feedbacks && Tags::Has(other, Tags::kPlayer)) {
        FeedbackPlayerExtensions::PlayFeedbacksHapticEnabled(*feedbacks);
    }
}

} // namespace Game
