#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "salon/prelude.h"

namespace Game::Orchidia {

class TutorialItem;

struct TutorialStep {
    static constexpr int kResumeHere = -1;

    std::string tutorialDescription;
    /// The step to resume at when the game was left in this one.
    int repeatIndex = kResumeHere;
    Ref<TutorialItem> tutorialItem;
};

/// The step at which a tutorial goes on, given the key of its saved step. What is out of range starts it over.
int LoadResumeIndex(std::string_view indexKey, const std::vector<TutorialStep>& steps);

} // namespace Game::Orchidia
