/*
 * Checks the saved game: the starter grant, the daily reset, the repair of bad values, and the
 * arithmetic of coins, prices and cards. StartOn sets the device clock and then makes the manager,
 * in that order, because the manager's start-up work depends on the day. Deck slots hold a card
 * id, or -1 when empty.
 */
#include "data/save/game_data.h"

#include <limits>

#include "core/game_timer.h"
#include "data/global_model.h"
#include "data/save/game_data_manager.h"
#include "data/save/store_data.h"
#include "platform/host/device.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_models.h"
#include "support/engine_test.h"

namespace ink {
namespace {

constexpr int kHuge = std::numeric_limits<int>::max();

class GameDataTest : public EngineTest {
 protected:
  static void StartOn(std::string_view time) {
    Device::Instance().SimulateClock(*LocalTime::Parse(time));
    Node::Create("GameDataManager").Add<GameDataManager>();
  }
  static std::vector<int> Deck() {
    return {GameData::GetBattleCard(0), GameData::GetBattleCard(1), GameData::GetBattleCard(2),
            GameData::GetBattleCard(3)};
  }
};

TEST_F(GameDataTest, TheFirstRunGrantsTheStarterCardsAndASecondChangesNothing) {
  StartOn("2026-03-05T10:00:00");
  for (const int id : {9999, 2001, 1001}) EXPECT_EQ(GameData::GetCardLevel(id), 1) << id;
  EXPECT_EQ(Deck(), (std::vector{1001, -1, -1, -1}));

  GameData::SetCardLevel(1001, 4, true);
  StoreData::SetFreeCardCount(1);
  // A later hour of the same day, so the daily counters must stay.
  StartOn("2026-03-05T23:00:00");
  EXPECT_EQ(GameData::GetCardLevel(1001), 4);
  EXPECT_EQ(StoreData::FreeCardCount(), 1);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(GameDataTest, ANewDayResetsTheCountersWhenFocusReturns) {
  StartOn("2026-03-14T23:00:00");
  Frames(1);
  StoreData::SetFreeCardCount(1);
  StoreData::SetNormalDiamTodayBuyCount(30);
  BattlePassData::AddTodayExpGot(500);

  Device::Instance().SimulateClock(*LocalTime::Parse("2026-03-15T08:00:00"));
  engine.SetFocus(false);
  // Losing focus resets nothing, although the clock already shows the next day; the reset comes
  // with the return.
  EXPECT_EQ(StoreData::FreeCardCount(), 1);
  engine.SetFocus(true);
  EXPECT_EQ(StoreData::FreeCardCount(), GloBalModel::Int(Enums::GlobalNum::AdGachaPerDay));
  EXPECT_EQ(StoreData::NormalDiamTodayBuyCount(), 0);
  EXPECT_EQ(BattlePassData::GetTodayExpGot(), 0);
}

TEST_F(GameDataTest, SenselessSavedValuesAreMendedAndTheRestKept) {
  const std::tuple<const char*, int, int> cases[] = {
      {"GmaeCount", 1, 1},       {"CurrentLevel", -3, 1},  {"TotalLevel", 250, 250},  {"Coin", -5, 0},
      {"Diam", kHuge, kHuge},    {"CardLevel9999", -1, 1}, {"CardLevel1002", 7, 7},   {"CardLevel3001", kHuge, 10},
      {"BattleCard0", 2001, -1}, {"BattleCard1", 77, -1},  {"DefaultHole", 77, 1001}, {"HeroBattleCard", 1001, -1}};
  // Stored before the manager is made, so that its start-up finds them. For example, card 3001 at
  // the largest int falls to level 10, and 2001 is turned out of a deck slot.
  for (const auto& [key, before, after] : cases) saved::Set(key, before);
  StartOn("2026-03-05T10:00:00");
  for (const auto& [key, before, after] : cases) EXPECT_EQ(saved::Get(key), after) << key;
}

TEST_F(GameDataTest, APackIsPaidForOnlyWhenTheCoinsSuffice) {
  int redraws = 0;
  GameData::SetBuyCount(2);
  GameData::SetCoin(149);
  // Connected after SetCoin, so the two redraws counted are the added coin and the payment; the
  // refused purchase sends none.
  GameData::BalanceChanged().Connect(&RunOwner(), [&redraws] { ++redraws; });
  EXPECT_FALSE(GameData::CanBuyCard());
  GameData::AddCoin(1);
  // With a buy count of 2 the pack costs 150. This call also takes the payment when it returns
  // true, which leaves 0.
  EXPECT_TRUE(GameData::CanBuyCard());
  EXPECT_EQ(GameData::Coin(), 0);
  EXPECT_EQ(BattlePassData::GetTaskProgress(TaskID::useCoin), 150);
  EXPECT_EQ(redraws, 2);
}

TEST_F(GameDataTest, BalancesAndPricesStopAtTheirLimits) {
  GameData::AddCoin(kHuge);
  GameData::SetBuyCount(kHuge);
  GameData::SetAddInkTime(kHuge);
  EXPECT_EQ(GameData::Coin(), kHuge);
  EXPECT_EQ(GameData::CardPackPrice(), kHuge);
  // AddInkTime is a point in time, so the limit applies to its distance from now.
  EXPECT_EQ(GameData::AddInkTime() - GameTimer::From1970Timestamp(),
            GloBalModel::Int(Enums::GlobalNum::StimpackMaxTime));
}

TEST_F(GameDataTest, CardsAreGrantedAndTheDeckClosesItsGaps) {
  GameData::GrantCard(1003, 3);
  // The first copy of the three above unlocks the card at level 1 and leaves two, so this one
  // makes three.
  GameData::GrantCard(1003);
  EXPECT_EQ(GameData::GetCardLevel(1003), 1);
  EXPECT_EQ(GameData::GetCardCount(1003), 3);

  GameData::SetBattleCard(1, 1003);
  GameData::SetBattleCard(3, 1002);
  GameData::SortBattleCard();
  EXPECT_EQ(Deck(), (std::vector{1003, 1002, -1, -1}));
}

}  // namespace
}  // namespace ink
