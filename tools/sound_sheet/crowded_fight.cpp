#include "sound_sheet/crowded_fight.h"

#include <fmt/format.h>

#include <string>

#include "battle/audio_base.h"
#include "battle/entity_manager.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/fight_player.h"
#include "platform/audio/mixer.h"
#include "platform/base/failure.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"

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
constexpr std::size_t kCrowd = 20;
constexpr const char* kBlasts[] = {
    "Sound/NukeExplosion", "Sound/HQExplosion", "Sound/BombExplosion", "Sound/CommanderSkillB52Attack",
    "Sound/explosion",     "Audio/explosion",   "Sound/BossSlam"};
constexpr int kShells = 30;

}  // namespace

std::vector<float> HearCrowdedFight() {
  Driver driver{{}};
  Mixer::Instance().OpenLoopback();
  std::vector<std::string> save = {"set CurrentLevel " + std::to_string(kLevel),
                                   "set TotalLevel " + std::to_string(kLevel), "set SupportFreeCount 1"};
  for (std::size_t slot = 0; slot < std::size(kDeck); ++slot) {
    save.push_back(fmt::format("set CardLevel{} {}", kDeck[slot], kCardLevel));
    save.push_back(fmt::format("set BattleCard{} {}", slot, kDeck[slot]));
  }
  for (const std::string& line : save) {
    if (!Execute(driver, line)->ok) Fail("cannot {}", line);
  }
  Driver::FinishLessons();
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
  if (player.PlayFor(kBuildUp).over) Fail("the fight was over before it was crowded");
  const EntityManager& units = EntityManager::Instance();
  if (units.enemyEntitiePrepareList.size() + units.soldiersEntityList.size() < kCrowd) Fail("the fight is thin");
  for (const char* blast : kBlasts) PlaySound(blast);
  for (int shell = 0; shell < kShells; ++shell) AudioBase::Instance().PlayBoomSound();
  player.PlayFor(kCrowdedSeconds);
  return std::move(ear.heard);
}

}  // namespace ink
