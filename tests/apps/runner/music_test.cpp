/*
 * Checks that the end of the runner music joins its start.
 */
#include "apps/runner/sounds/runner_music.h"
#include "tests/support/sound_checks.h"

TEST(RunnerMusic, LoopsWithoutASeam) {
    Testing::ExpectSeamlessLoop(Game::Sounds::RunnerMusic());
}
