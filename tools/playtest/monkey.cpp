/*
 * Plays at random, one step for each call of Act. A drag puts the finger down, moves it over
 * several calls and then lifts it, while a tap is done in a single call.
 */
#include "tools/playtest/monkey.h"

namespace Playtest {
namespace {

constexpr float kDragChance = 0.5f;
/// Buttons are small, and taps that land just anywhere would seldom get past a panel.
constexpr float kAimedTapChance = 0.5f;
constexpr int kMostDragMoves = 5;
constexpr float kLongestHold = 1.5f;
constexpr float kLongestPause = 1.2f;

} // namespace

void Monkey::Act(Hands& hands) {
    if (_dragMovesLeft > 0) {
        --_dragMovesLeft;
        hands.Touch(AnywhereOn(hands.ScreenSize()));
        hands.Wait(_random.Range(0.0f, kLongestHold));
    } else if (hands.IsTouching()) {
        hands.Lift();
        hands.Wait(_random.Range(0.0f, kLongestPause));
    } else {
        StartGesture(hands);
    }
}

void Monkey::StartGesture(Hands& hands) {
    if (_random.Value() < kDragChance) {
        // The upper bound is exclusive for integers, so the one added allows 1 to 5 moves.
        _dragMovesLeft = _random.Range(1, kMostDragMoves + 1);
        hands.Touch(AnywhereOn(hands.ScreenSize()));
        return;
    }
    const auto buttons = hands.TappableButtons();
    if (!buttons.empty() && _random.Value() < kAimedTapChance) {
        hands.Tap(buttons[static_cast<std::size_t>(_random.Range(0, static_cast<int>(buttons.size())))]);
    } else {
        hands.Tap(AnywhereOn(hands.ScreenSize()));
    }
    // Multiplying by a second random number favors short pauses. This wait replaces the one that
    // Tap has set.
    hands.Wait(_random.Range(0.0f, kLongestPause) * _random.Value());
}

Engine::Vec2 Monkey::AnywhereOn(Engine::Vec2 screen) {
    // The braces fix the order of the draws, x before y, so a seed gives the same points with any
    // compiler.
    return Engine::Vec2{_random.Value(), _random.Value()} * screen;
}

} // namespace Playtest
