// A big fight, played by touch with the march under it, heard through the real mixer.
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "sound_sheet/crowded_fight.h"
#include "sound_sheet/sound_measure.h"

namespace ink {
namespace {

/// Below full scale by this much, the output limiter never has to act, so nothing pumps.
constexpr float kHeadroom = 0.9F;
constexpr float kHeardSeconds = 30;

TEST(CrowdedBattleSound, AFightWithANukeInItNeitherClipsNorLeansOnTheLimiter) {
  Log::PrintToConsole(false);
  const SoundFigures figures = Measure(HearCrowdedFight(), false);
  EXPECT_GT(figures.seconds, kHeardSeconds);
  EXPECT_GT(figures.rms, 0.02F) << "the fight is heard";
  EXPECT_EQ(figures.clipped, 0);
  EXPECT_LT(figures.peak, kHeadroom);
}

}  // namespace
}  // namespace ink
