/*
 * Puts the sound pairs of eight cares and the salon music through the shared loop and one-shot
 * checks.
 */
#include <set>

#include "apps/salon/sounds/care_sounds.h"
#include "apps/salon/sounds/salon_music.h"
#include "tests/support/sound_checks.h"

namespace Game::Sounds {
namespace {

TEST(SalonSounds, EveryCareHasItsOwnSeamlessLoopAndCleanChime) {
    std::set<std::string> names;
    for (const auto& [loop, completed] :
         {HairCut(), HairWash(), HairDye(), Manicure(), Pedicure(), Perm(), Spa(), Solarium()}) {
        names.insert({loop.Name(), completed.Name()});
        Testing::ExpectSeamlessLoop(loop);
        Testing::ExpectCleanOneShot(completed);
    }
    // Eight cares give two sounds each and the set drops repeats, so a single shared name would
    // leave 15.
    EXPECT_EQ(names.size(), 16U);
}

TEST(SalonSounds, MusicLoopsWithoutASeam) {
    Testing::ExpectSeamlessLoop(SalonMusic());
}

} // namespace
} // namespace Game::Sounds
