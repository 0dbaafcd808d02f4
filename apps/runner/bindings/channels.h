/*
 * Wraps the string names of two events in functions, so that callers cannot misspell them.
 */
#pragma once

#include "framework/events/base_event.h"
#include "game_shell/prelude.h"

namespace Game::RunnerChannels {

inline Ref<VoidEvent> GemsChanged() {
    return VoidEvent::Named("OnCurrencyChange");
}

inline Ref<VoidEvent> UpgradeBought() {
    return VoidEvent::Named("OnUpgradeBought");
}

} // namespace Game::RunnerChannels
