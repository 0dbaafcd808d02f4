#pragma once

#include "engine/feedback/feedback_player.h"

namespace VeskStudio::FeedbackPlayerExtensions {

/// Plays the effects, leaving out the haptics or the sounds if the player has turned those off.
void PlayEnabledFeedbacks(Engine::FeedbackPlayer& player);

/// The same: the engine has one kind of feedback player.
inline void PlayFeedbacksHapticEnabled(Engine::FeedbackPlayer& feedbacks) {
    PlayEnabledFeedbacks(feedbacks);
}

} // namespace VeskStudio::FeedbackPlayerExtensions
