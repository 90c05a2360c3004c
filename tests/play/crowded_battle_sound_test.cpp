// A big fight, played by touch with the march under it, heard through the real mixer.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdio>
#include <string>

#include "battle/audio_base.h"
#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "driver/commands.h"
#include "driver/fight_player.h"
#include "platform/audio/mixer.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "sound_sheet/sound_measure.h"
#include "support/play_test.h"

namespace ink {
namespace {

/// Keeps what the mixer puts out, frame by frame, as a speaker would hear it.
struct Ear : Component {
  void OnAfterFrame() override {
    const std::vector<float> frame = Mixer::Instance().ReadLoopback(Time::kFrame);
    heard.insert(heard.end(), frame.begin(), frame.end());
  }
  std::vector<float> heard;
};

/// A late level, whose waves are long and wide, and the last before the beginner pack greets every start.
constexpr int kLevel = 20;
/// Riflemen, rockets, tanks and gatlings, trained well enough to hold a long fight.
constexpr int kDeck[] = {1001, 1002, 1005, 1008};
constexpr int kCardLevel = 8;
/// A pop-up's buttons answer from the frame after it opens.
constexpr float kPopUpSettles = 0.5F;
constexpr float kBuildUp = 25;
constexpr float kCrowdedSeconds = 12;
/// Every blast there is, at once, on top of the fight.
constexpr const char* kBlasts[] = {
    "Sound/NukeExplosion", "Sound/HQExplosion", "Sound/BombExplosion", "Sound/CommanderSkillB52Attack",
    "Sound/explosion",     "Audio/explosion",   "Sound/BossSlam"};
/// Below full scale by this much, the output limiter never has to act, so nothing pumps.
constexpr float kHeadroom = 0.9F;

TEST(CrowdedBattleSound, AFightWithANukeInItNeitherClipsNorLeansOnTheLimiter) {
  Log::PrintToConsole(false);
  Driver driver{{}};
  Mixer::Instance().OpenLoopback();
  std::vector<std::string> save = {"set CurrentLevel " + std::to_string(kLevel),
                                   "set TotalLevel " + std::to_string(kLevel), "set SupportFreeCount 1"};
  for (std::size_t slot = 0; slot < std::size(kDeck); ++slot) {
    save.push_back(fmt::format("set CardLevel{} {}", kDeck[slot], kCardLevel));
    save.push_back(fmt::format("set BattleCard{} {}", slot, kDeck[slot]));
  }
  for (const std::string& line : save) ASSERT_TRUE(Execute(driver, line)->ok) << line;
  FinishLessons();
  driver.Boot();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  // Declining the reinforcements starts the fight.
  driver.Until("SupportPop/closeBtn");
  driver.Wait(kPopUpSettles);
  driver.Tap("SupportPop/closeBtn");
  Node& listener = Node::Create("Ear");
  listener.Persist();
  Ear& ear = listener.Add<Ear>();

  FightPlayer player(driver);
  ASSERT_FALSE(player.PlayFor(kBuildUp).over);
  EXPECT_GT(
      EntityManager::Instance().enemyEntitiePrepareList.size() + EntityManager::Instance().soldiersEntityList.size(),
      20U)
      << "the fight is not crowded";
  for (const char* blast : kBlasts) PlaySound(blast);
  for (int shot = 0; shot < 30; ++shot) AudioBase::Instance().PlayBoomSound();
  player.PlayFor(kCrowdedSeconds);

  const SoundFigures figures = Measure(ear.heard, false);
  std::printf("the crowded fight: %.1f s heard, peak %.3f, rms %.3f\n", figures.seconds, figures.peak, figures.rms);
  EXPECT_GT(figures.seconds, kBuildUp);
  EXPECT_GT(figures.rms, 0.02F) << "the fight is heard";
  EXPECT_EQ(figures.clipped, 0);
  EXPECT_LT(figures.peak, kHeadroom);
}

}  // namespace
}  // namespace ink
