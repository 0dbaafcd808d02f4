/*
 * Runs the effects one at a time in either direction, testing each one's active flag only when its
 * turn comes.
 */
#include "engine/feedback/feedback_player.h"

namespace Engine {

void FeedbackPlayer::Play() {
    for (std::size_t index = 0; index < _effects.size(); ++index) {
        PlayEffect(index, PlayDirection::Forward);
    }
}

void FeedbackPlayer::PlayInReverse() {
    // Counts down without the unsigned index passing below zero: three effects give 2, 1, 0.
    for (std::size_t index = _effects.size(); index-- > 0;) {
        PlayEffect(index, PlayDirection::Reverse);
    }
}

void FeedbackPlayer::PlayEffect(std::size_t index, PlayDirection direction) {
    if (_effects[index]->active) {
        Guarded(this, [&] { _effects[index]->Play(direction); });
    }
}

} // namespace Engine
