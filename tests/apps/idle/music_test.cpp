/*
 * Checks that the end of the idle music joins its start.
 */
#include "apps/idle/sounds/idle_music.h"
#include "tests/support/sound_checks.h"

TEST(IdleMusic, LoopsWithoutASeam) {
    Testing::ExpectSeamlessLoop(Game::Sounds::IdleMusic());
}
