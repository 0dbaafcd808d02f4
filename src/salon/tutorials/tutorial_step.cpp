/*
 * Turns a saved step number into the step to resume at, by way of that step's own `repeatIndex`.
 */
#include "salon/tutorials/tutorial_step.h"

#include "salon/economy/saved_values.h"

namespace Game::Orchidia {

int LoadResumeIndex(std::string_view indexKey, const std::vector<TutorialStep>& steps) {
    const int saved = LoadCount(indexKey);
    if (saved == 0 || saved >= std::ssize(steps)) {
        return 0;
    }
    const int repeatIndex = steps[saved].repeatIndex;
    // Saved step 4 with `repeatIndex` 2 resumes at 2; with `kResumeHere` it resumes at 4.
    return repeatIndex == TutorialStep::kResumeHere ? saved : repeatIndex;
}

} // namespace Game::Orchidia
