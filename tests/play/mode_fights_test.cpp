// The bonus boss and the beetle swarm, played by touch alone from the home screen.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/entity_manager.h"
#include "battle/fight_manager.h"
#include "battle/units/stronghold_entity.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/fight_player.h"
#include "platform/base/log.h"
#include "support/play_test.h"

namespace ink {
namespace {

constexpr float kLongestFight = 300;
/// The first level that offers a bonus boss, and the first at which the swarm may be fought.
constexpr int kBonusLevel = 8;
constexpr int kEventLevel = 21;
/// A pop-up's buttons answer from the frame after it opens.
constexpr float kPopUpSettles = 0.5F;

class ModeFights : public testing::Test {
 protected:
  /// Boots a save that has reached `level`, has used its free reinforcement and has a trained rifleman.
  void BootAt(int level) {
    Log::PrintToConsole(false);
    for (const std::string& line :
         {"set CurrentLevel " + std::to_string(level), "set TotalLevel " + std::to_string(level),
          std::string("set SupportFreeCount 1"), std::string("set CardLevel1001 3")}) {
      ASSERT_TRUE(Execute(driver, line)->ok) << line;
    }
    FinishLessons();
    driver.Boot();
  }

  /// Declines the reinforcements, which start the fight.
  void StartFighting() {
    driver.Until("SupportPop/closeBtn");
    driver.Wait(kPopUpSettles);
    driver.Tap("SupportPop/closeBtn");
    ASSERT_TRUE(FightManager::Instance().isFightStart);
  }

  /// Takes the plain reward of a result screen: `button` names its claim.
  void Claim(std::string_view button) {
    driver.Tap(driver.Until(button).Path());
    driver.Until("HomeUI/mapBtn");
  }

  Driver driver{{}};
};

TEST_F(ModeFights, ABonusBossTakenForAVideoIsBeatenByTouchAndPaysItsRowWithoutMovingTheLevel) {
  BootAt(kBonusLevel);
  const BonusLevelVO& bonus = *BonusLevelModel::Instance().GetBonusLevelById(1);
  const int gems = GameData::Diam();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Tap(driver.Until("BounsPage/fightBtn").Path());
  StartFighting();
  EXPECT_EQ(GameData::GetBonusState(1), 1) << "the bonus counts as played once its video is watched";
  EXPECT_TRUE(EntityManager::Instance().enemyBoss);

  EXPECT_TRUE(FightPlayer(driver).Play(kLongestFight).won);
  const int coins = GameData::Coin();
  // A bonus or event victory pays from its own box.
  Claim("eventReceiveBtn");
  EXPECT_EQ(GameData::Diam(), gems + bonus.BonusLevelGems);
  EXPECT_EQ(GameData::Coin(), coins + bonus.BonusLevelCoin);
  EXPECT_EQ(GameData::CurrentLevel(), kBonusLevel);

  // The level's own fight follows, with no second offer.
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Until("SupportPop");
  EXPECT_TRUE(Driver::FindAll("BounsPage").empty());
  EXPECT_FALSE(FightManager::Instance().isFightBouns);
}

TEST_F(ModeFights, ASwarmLostAfterItsOneReviveCostsOneTryAndPaysOnlyWhatWasDropped) {
  BootAt(kEventLevel);
  driver.Tap("eventButton");
  const std::string fight = driver.Until("EventPage/fightBtn").Path();
  const int tries = GameData::EventCount();
  ASSERT_GT(tries, 0) << "a first visit fills the stock";
  driver.Tap(fight);
  StartFighting();
  EXPECT_EQ(GameData::EventCount(), tries - 1);

  // Nobody draws: the swarm takes the headquarters, which a video brings back once.
  driver.Until("RevivePop/freeBtn", kLongestFight);
  driver.Wait(kPopUpSettles);
  driver.Tap("RevivePop/freeBtn");
  driver.Frames(1);
  const StrongholdEntity& headquarters = *EntityManager::Instance().strongHold;
  EXPECT_EQ(headquarters.hpValue, headquarters.maxHpValue);
  EXPECT_TRUE(FightManager::Instance().isFightStart);

  driver.Until("DefectPanel", kLongestFight);
  EXPECT_TRUE(Driver::FindAll("RevivePop").empty()) << "a second fall is not offered a revive";
  const auto dropped = static_cast<int>(FightManager::Instance().CoinValue);
  const int coins = GameData::Coin();
  Claim("receiveBtn");
  EXPECT_EQ(GameData::Coin(), coins + dropped);
  EXPECT_EQ(GameData::EventCount(), tries - 1);
}

}  // namespace
}  // namespace ink
