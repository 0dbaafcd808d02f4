#pragma once

#include <string>

#include "engine/feedback/feedback_player.h"
#include "engine/graphics/color32.h"
#include "game_shell/prelude.h"

namespace Game {

/// One step of the high-score platform. It plays its feedback when the collider tagged "Player" crosses it.
class HighScoreBlock final : public Component {
public:
    std::string scoreSuffix = "x";
    int score = 0;
    Color32 color;
    /// Each has a renderer, and a text on or below it.
    Ref<Object> leftBox;
    Ref<Object> rightBox;
    /// Optional.
    Ref<FeedbackPlayer> feedbacks;

    void Set(int newScore, Color32 newColor);
    void SetScore(int newScore);
    void SetColor(Color32 newColor);

private:
    void OnStart() override { SetColor(color); }
    void OnTriggerEnter(Collider& other) override;
};

} // namespace Game
