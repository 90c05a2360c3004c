#include <algorithm>
#include <cmath>
#include <set>

#include "battle_ui/main_canvas.h"
#include "core/game_timer.h"
#include "core/localization/localization_control.h"
#include "data/cards/card_model.h"
#include "data/draws/lucky_spin_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/wheel/lucky_spin.h"
#include "store/wheel/lucky_spin_bg.h"
#include "store/wheel/lucky_spin_item.h"
#include "store/wheel/lucky_spin_panel.h"
#include "store/wheel/lucky_spin_reveal.h"
#include "store/wheel/spin_prizes.h"
#include "support/play_test.h"

namespace ink {
namespace {

using Status = LuckySpinPanel::LuckySpinStatus;

/// A level whose coin base is 150, where the wheel is open.
constexpr int kLevel = 16;
constexpr int kDay = 72000;
/// Longer than any turn of the wheel: at most 3 rounds and 330 degrees, at its template's seconds a round.
constexpr float kTurnSeconds = 6;

KeyValueStore& Store() { return KeyValueStore::Instance(); }
int Now() { return GameTimer::From1970Timestamp(); }

LuckySpinVo Prize(int award, int number, int rarity = 0, float weight = 1, int card = 0) {
  LuckySpinVo prize;
  prize.AwardType = award;
  prize.Number = number;
  prize.CardRarity = rarity;
  prize.Weight = weight;
  prize.CardId = card;
  return prize;
}

bool SameRow(const LuckySpinVo& a, const LuckySpinVo& b) {
  return a.Group == b.Group && a.AwardType == b.AwardType && a.CardId == b.CardId && a.Number == b.Number &&
         a.Weight == b.Weight;
}

/// The home screen at a level where the wheel is open, with the page opened by its button.
class LuckyWheelTest : public PlayTest {
 protected:
  LuckyWheelTest() {
    driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Watch;
    GameData::SetCurrentLevel(kLevel);
    MainCanvas::Instance()->UpdateUI();
    driver.Frames(1);
  }

  LuckySpinPanel& Open(bool removeMode = false) {
    MainCanvas::Instance()->homeUI->OnLuckySpinClicked();
    const std::vector<Node*> pages = Driver::FindAll("LuckSpinPanel");
    EXPECT_EQ(pages.size(), 1U);
    auto& made = pages.back()->Require<LuckySpinPanel>();
    made.enableRemoveMode = removeMode;
    page = made;
    driver.Frames(2);
    return made;
  }

  /// Leaves the free spin for later, so that the gem and video buttons show.
  void PutOffFreeSpin() {
    Store().SetInt("FreeLuckySpinTime", Now() + 100);
    page->StartBtnCheck();
    driver.Frames(1);
  }

  /// Presses a spin button and waits for the wheel to stop and the reveal to open.
  void Spin(const char* button) {
    driver.Tap(button);
    driver.Frames(2);  // a video answers after the press
    ASSERT_TRUE(page->luckySpin->spinning);
    driver.Wait(kTurnSeconds);
    ASSERT_FALSE(page->luckySpin->spinning);
  }

  void CloseReveals() {
    for (Node* each : Driver::FindAll("LuckySpinGetCard")) each->DestroyNow();
    for (Node* each : Driver::FindAll("LuckySpinGetDiamAndGold")) each->DestroyNow();
    driver.Frames(1);
  }

  /// The slice whose middle is nearest straight up from the wheel's centre, where the pointer is.
  const LuckySpinItem* UnderPointer() const {
    const Vec3 centre = page->rotateCenter->Position();
    const LuckySpinItem* best = nullptr;
    float bestTurn = 360;
    for (const Ref<LuckySpinItem>& item : page->spinObjs) {
      const Vec3 away = item->Position() - centre;
      const float turn = std::abs(Degrees(std::atan2(away.x, away.y)));
      if (turn < bestTurn) {
        bestTurn = turn;
        best = item.Get();
      }
    }
    EXPECT_LT(bestTurn, 1.F) << "no slice stands square under the pointer";
    return best;
  }

  static const Node* Reveal() {
    for (const char* name : {"LuckySpinGetCard", "LuckySpinGetDiamAndGold"}) {
      if (const std::vector<Node*> found = Driver::FindAll(name); !found.empty()) return found.front();
    }
    return nullptr;
  }

  Ref<LuckySpinPanel> page;
};

TEST_F(LuckyWheelTest, FirstVisitOffersAFreeSpinOfDayOne) {
  LuckySpinPanel& wheel = Open();
  EXPECT_TRUE(LuckySpinPanel::LuckSpinActive());
  EXPECT_EQ(Store().GetInt("TotalSpinDay"), 1);
  EXPECT_EQ(wheel.status, Status::Free);
  EXPECT_TRUE(wheel.freeBtn->IsActive());
  EXPECT_FALSE(wheel.startBtn->IsActive());
  EXPECT_FALSE(wheel.videoBtn->IsActive());
  EXPECT_EQ(wheel.spinCostText->color, kWhite);
  EXPECT_EQ(std::ssize(wheel.spinObjs), GameData::LuckSpins);
  // The wheel button opens no second page while one is up, and the page's close lets the next one open.
  MainCanvas::Instance()->homeUI->OnLuckySpinClicked();
  EXPECT_EQ(Driver::FindAll("LuckSpinPanel").size(), 1U);
  driver.Tap("closeBtn");
  EXPECT_FALSE(LuckySpinPanel::LuckSpinActive());
  // A second visit the same day is the same day.
  Open();
  EXPECT_EQ(Store().GetInt("TotalSpinDay"), 1);
}

TEST_F(LuckyWheelTest, AFreeSpinStartsTheCountdownAndAVideoSpinMovesItToo) {
  LuckySpinPanel& wheel = Open();
  const int pressed = Now();
  Spin("freeBtn");
  EXPECT_NEAR(Store().GetInt("FreeLuckySpinTime"), pressed + kDay, 1);
  EXPECT_EQ(wheel.FreeSpin, Store().GetInt("FreeLuckySpinTime"));
  EXPECT_FALSE(wheel.freeBtn->IsActive());
  EXPECT_TRUE(wheel.startBtn->IsActive());
  EXPECT_TRUE(wheel.videoBtn->IsActive());
  ASSERT_TRUE(wheel.freeSpinText->IsActive());
  EXPECT_EQ(wheel.freeSpinText->text, LocalizationControl::Instance().GetString("ui_luckyspin_freetips") + ":" +
                                          GameTimer::FormatTime(wheel.FreeSpin - Now()));
  CloseReveals();

  // A failed video spins nothing and moves nothing.
  Store().SetInt("FreeLuckySpinTime", Now() + 100);
  driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Fail;
  const int gems = GameData::Diam();
  driver.Tap("videoBtn");
  driver.Frames(2);
  EXPECT_FALSE(wheel.luckySpin->spinning);
  EXPECT_EQ(Store().GetInt("FreeLuckySpinTime"), Now() + 100);
  EXPECT_FALSE(Driver::FindAll("GlobalGameTip").empty());

  driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Watch;
  const int watched = Now();
  Spin("videoBtn");
  EXPECT_NEAR(Store().GetInt("FreeLuckySpinTime"), watched + kDay, 1);
  EXPECT_GE(GameData::Diam(), gems);  // a video spin costs no gems

  // The countdown's end offers the free spin again.
  Store().SetInt("FreeLuckySpinTime", Now() + 1);
  wheel.StartBtnCheck();
  driver.Wait(2.5F);
  EXPECT_EQ(wheel.status, Status::Free);
  EXPECT_TRUE(wheel.freeBtn->IsActive());
}

TEST_F(LuckyWheelTest, AGemSpinCostsItsPriceAndShortGemsShowARedPriceAndAToast) {
  LuckySpinPanel& wheel = Open();
  const int cost = LuckySpinPanel::SpinCost();
  ASSERT_GT(cost, 0);
  GameData::SetDiam(cost - 1);
  PutOffFreeSpin();
  EXPECT_EQ(wheel.status, Status::Unable);
  EXPECT_EQ(wheel.spinCostText->color, kRed);
  driver.Tap("startBtn");
  EXPECT_FALSE(wheel.luckySpin->spinning);
  EXPECT_EQ(GameData::Diam(), cost - 1);
  EXPECT_FALSE(Driver::FindAll("GlobalGameTip").empty());

  GameData::SetDiam(cost);
  wheel.StartBtnCheck();
  EXPECT_EQ(wheel.status, Status::Gem);
  EXPECT_EQ(wheel.spinCostText->color, kWhite);
  driver.Tap("startBtn");
  ASSERT_TRUE(wheel.luckySpin->spinning);
  // The price and the prize are both saved in the frame of the press.
  ASSERT_TRUE(wheel.Paid());
  const int won = wheel.Paid()->AwardType == SpinPrizes::kGems ? wheel.Paid()->Number : 0;
  EXPECT_EQ(GameData::Diam(), won);
  // A second press while the wheel turns does nothing.
  GameData::SetDiam(cost + won);
  driver.Tap("startBtn");
  EXPECT_EQ(GameData::Diam(), cost + won);
}

TEST_F(LuckyWheelTest, AFreeSpinNeverGivesALegendaryRowWhileAnotherHasWeight) {
  const std::vector<LuckySpinVo> list{Prize(SpinPrizes::kCoins, 1, 0, 1), Prize(SpinPrizes::kCard, 1, 3, 1000),
                                      Prize(SpinPrizes::kGems, 1, 2, 1)};
  int legendary = 0;
  for (int i = 0; i < 200; ++i) {
    EXPECT_NE(SpinPrizes::Draw(list, {}, true), 1);
    legendary += SpinPrizes::Draw(list, {}, false) == 1 ? 1 : 0;
  }
  EXPECT_GT(legendary, 150);  // paid spins keep it
  // When only legendary rows have weight, the free spin gives one of them.
  const std::vector<LuckySpinVo> onlyTop{Prize(SpinPrizes::kCoins, 1, 0, 0), Prize(SpinPrizes::kCard, 1, 3, 5)};
  EXPECT_EQ(SpinPrizes::Draw(onlyTop, {}, true), 1);
  // A slice taken off is never drawn, even when all that is left has no weight.
  const std::vector<LuckySpinVo> weightless{Prize(1, 1, 0, 0), Prize(1, 1, 0, 0), Prize(1, 1, 0, 0)};
  for (int i = 0; i < 50; ++i) EXPECT_NE(SpinPrizes::Draw(weightless, {0, 2}, false), 0);

  // Free spins on the real wheel leave the table's rows as they were, for the gem spins after them.
  std::vector<float> before;
  for (const LuckySpinVo& row : LuckySpinModel::Instance().Rows()) before.push_back(row.Weight);
  LuckySpinPanel& wheel = Open();
  Spin("freeBtn");
  EXPECT_NE(wheel.Paid()->CardRarity, SpinPrizes::kFreeSpinBarredRarity);
  std::vector<float> after;
  for (const LuckySpinVo& row : LuckySpinModel::Instance().Rows()) after.push_back(row.Weight);
  EXPECT_EQ(before, after);
  const auto top = std::ranges::find(wheel.spinList, SpinPrizes::kFreeSpinBarredRarity, &LuckySpinVo::CardRarity);
  ASSERT_NE(top, wheel.spinList.end());
  EXPECT_GT(top->Weight, 0);
}

TEST_F(LuckyWheelTest, TheDaysRowsAreLaidRoundTheWheelInItsOrder) {
  LuckySpinModel::Prizes day;
  std::vector<LuckySpinVo> rows(GameData::LuckSpins);
  for (int i = 0; i < std::ssize(rows); ++i) {
    rows[i].Number = i;
    day.push_back(&rows[i]);
  }
  std::vector<int> order;
  for (const LuckySpinVo& row : SpinPrizes::WheelOrder(day)) order.push_back(row.Number);
  EXPECT_EQ(order, (std::vector<int>{6, 1, 8, 3, 10, 5, 0, 7, 2, 9, 4, 11}));

  // On the page, slice h shows row h of that order, h slices anticlockwise of the top.
  LuckySpinPanel& wheel = Open();
  const std::vector<LuckySpinVo> expected =
      SpinPrizes::WheelOrder(LuckySpinModel::Instance().GetLuckySpinList(Store().GetInt("TotalSpinDay")));
  ASSERT_EQ(wheel.spinObjs.size(), expected.size());
  const Vec3 centre = wheel.rotateCenter->Position();
  for (int h = 0; h < std::ssize(expected); ++h) {
    SCOPED_TRACE(h);
    EXPECT_TRUE(SameRow(wheel.spinObjs[h]->vo, expected[h]));
    const Vec3 away = wheel.spinObjs[h]->Position() - centre;
    EXPECT_NEAR(AngleBetween(Degrees(std::atan2(-away.x, away.y)), 30.F * static_cast<float>(h)), 0, 0.1F);
  }
}

TEST_F(LuckyWheelTest, NoPrizeReadsUpsideDownWhereverTheWheelStands) {
  LuckySpinPanel& wheel = Open();
  Node& disc = wheel.luckySpin->GetNode();
  // At each slice, where the wheel comes to rest, and half-way between, where it only passes.
  for (int step = 0; step < 24; ++step) {
    const float angle = 15.F * static_cast<float>(step);
    SCOPED_TRACE(angle);
    disc.SetLocalAngles({0, 0, angle});
    driver.Frames(1);
    for (const Ref<LuckySpinItem>& item : wheel.spinObjs) {
      EXPECT_GT(item->icon->GetNode().Up().y, -0.2F);
      EXPECT_GT(item->numText->GetNode().Up().y, -0.2F);
    }
  }
}

TEST_F(LuckyWheelTest, TheWheelStopsWithTheDrawnSliceUnderThePointer) {
  LuckySpinPanel& wheel = Open();
  LuckySpin& spin = *wheel.luckySpin;
  EXPECT_EQ(LuckySpin::TargetAngle(30, 5, 3), -1230);
  // The template's rounds: always 3.
  ASSERT_EQ(spin.MinRound, 3);
  ASSERT_EQ(spin.MaxRound, 4);
  bool called = false;
  spin.StartSpin({&driver, [&called] { called = true; }}, 5);
  EXPECT_FLOAT_EQ(spin.Duration(), 1230.F / 360 * spin.TimerPerRound);
  driver.Wait(spin.Duration() + 0.1F);
  EXPECT_TRUE(called);
  EXPECT_NEAR(spin.Angle(), 210, 0.01F);
  EXPECT_TRUE(SameRow(UnderPointer()->vo, wheel.spinObjs[5]->vo));

  // Spins of each kind stop on the prize that they paid.
  GameData::SetDiam(10 * LuckySpinPanel::SpinCost());
  PutOffFreeSpin();
  for (const char* button : {"startBtn", "videoBtn", "startBtn", "videoBtn", "startBtn"}) {
    SCOPED_TRACE(button);
    Spin(button);
    EXPECT_TRUE(SameRow(UnderPointer()->vo, *wheel.Paid()));
    CloseReveals();
  }
}

TEST_F(LuckyWheelTest, CardsCoinsAndGemsArePaidAndRevealed) {
  const CardVO& card = *CardModel::Instance().GetCardById(1010);
  ASSERT_EQ(GameData::GetCardLevel(card.CardId), 0);
  const int coinBase = LevelsModel::Instance().GetLevelsById(kLevel)->Coin;
  ASSERT_EQ(coinBase, 150);
  const struct {
    LuckySpinVo prize;
    int paid;
    int level, copies;  ///< of the card, after
    int coins, gems;    ///< added
  } cases[] = {
      {Prize(SpinPrizes::kCard, 3, 1, 1, card.CardId), 3, 1, 2, 0, 0},
      {Prize(SpinPrizes::kCard, 3, 1, 1, card.CardId), 3, 1, 5, 0, 0},
      {Prize(SpinPrizes::kCoins, 2), 300, 1, 5, 300, 0},
      {Prize(SpinPrizes::kGems, 15), 15, 1, 5, 0, 15},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.paid);
    const int coins = GameData::Coin();
    const int gems = GameData::Diam();
    EXPECT_EQ(SpinPrizes::Pay(each.prize), each.paid);
    EXPECT_EQ(GameData::GetCardLevel(card.CardId), each.level);
    EXPECT_EQ(GameData::GetCardCount(card.CardId), each.copies);
    EXPECT_EQ(GameData::Coin() - coins, each.coins);
    EXPECT_EQ(GameData::Diam() - gems, each.gems);
  }

  // Through the page, the reveal shows what was paid: the card, or the amount in its type's rarity.
  LuckySpinPanel& wheel = Open();
  GameData::SetDiam(40 * LuckySpinPanel::SpinCost());
  PutOffFreeSpin();
  std::set<int> seen;
  for (int spin = 0; spin < 30 && seen.size() < 3; ++spin) {
    Spin("startBtn");
    const LuckySpinVo& paid = *wheel.Paid();
    seen.insert(paid.AwardType);
    const Node* shown = Reveal();
    ASSERT_NE(shown, nullptr);
    if (paid.AwardType == SpinPrizes::kCard) {
      const auto& reveal = shown->Require<LuckySpinGetCardPanel>();
      EXPECT_EQ(reveal.card.CardId, paid.CardId);
      EXPECT_TRUE(reveal.Revealed());
    } else {
      const auto& reveal = shown->Require<LuckSpinGetMoney>();
      const bool coins = paid.AwardType == SpinPrizes::kCoins;
      EXPECT_EQ(reveal.ShowType, coins ? LuckSpinGetMoney::kCoins : LuckSpinGetMoney::kGems);
      EXPECT_EQ(reveal.ShowNum, coins ? paid.Number * coinBase : paid.Number);
      EXPECT_EQ(reveal.nameText->text, std::to_string(reveal.ShowNum));
    }
    // The page's balances have caught up with the prize.
    EXPECT_EQ(wheel.gemText->text, std::to_string(GameData::Diam()));
    EXPECT_EQ(wheel.coinText->text, std::to_string(GameData::Coin()));
    driver.Tap("closeBtn");
  }
  EXPECT_EQ(seen.size(), 3U);
}

TEST_F(LuckyWheelTest, RemoveModeTakesEachPrizeOffUntilTheLastPutsAllBack) {
  LuckySpinPanel& wheel = Open(true);
  GameData::SetDiam(20 * LuckySpinPanel::SpinCost());
  PutOffFreeSpin();
  std::set<int> won;
  for (int spin = 1; spin < GameData::LuckSpins; ++spin) {
    SCOPED_TRACE(spin);
    Spin("startBtn");
    EXPECT_TRUE(won.insert(wheel.Result).second) << "a slice taken off was drawn again";
    EXPECT_EQ(wheel.RemovedCount(), spin);
    CloseReveals();
    driver.Wait(LuckySpinPanel::kRewindSeconds);
    const int left = GameData::LuckSpins - spin;
    // The wheel rests with a whole slice under the pointer.
    EXPECT_NEAR(std::remainder(wheel.luckySpin->Angle(), 360.F / static_cast<float>(left)), 0, 0.05F);
    if (left > 1) {
      EXPECT_EQ(std::ssize(wheel.spinObjs), left);
      UnderPointer();
    }
    // One wedge to a prize left, each in its own colour of the table.
    const LuckySpinBg& wedges = *wheel.luckySpinBg;
    for (int i = 0; i < std::ssize(wedges.pices); ++i) {
      EXPECT_EQ(wedges.pices[i]->IsActive(), i < left) << i;
      if (i < left) {
        EXPECT_EQ(wedges.pices[i]->color, wedges.colors.at(static_cast<std::size_t>(i))) << i;
      }
    }
  }
  // The last prize fills the wheel.
  ASSERT_EQ(std::ssize(wheel.spinObjs), GameData::LuckSpins);
  for (const Ref<LuckySpinItem>& item : wheel.spinObjs) EXPECT_TRUE(SameRow(item->vo, wheel.spinObjs[0]->vo));
  Spin("startBtn");
  EXPECT_EQ(won.count(wheel.Result), 0U);
  EXPECT_TRUE(SameRow(*wheel.Paid(), wheel.spinList[wheel.Result]));
  // Won, it puts all twelve back.
  EXPECT_EQ(wheel.RemovedCount(), 0);
  EXPECT_EQ(Store().GetInt("SpinedTimes"), 0);
  std::set<int> distinct;
  for (const Ref<LuckySpinItem>& item : wheel.spinObjs) distinct.insert(item->vo.Number * 10000 + item->vo.CardId);
  EXPECT_EQ(std::ssize(wheel.spinObjs), GameData::LuckSpins);
  EXPECT_GT(distinct.size(), 1U);
}

TEST_F(LuckyWheelTest, ANewDayDuringASpinPaysTheRowThatWasDrawn) {
  LuckySpinPanel& wheel = Open(true);
  const std::vector<LuckySpinVo> dayOne = wheel.spinList;
  driver.Tap("freeBtn");
  ASSERT_TRUE(wheel.Paid());
  const LuckySpinVo drawn = *wheel.Paid();
  EXPECT_TRUE(SameRow(drawn, dayOne[wheel.Result]));
  // The date turns while the wheel is turning: its rebuild at the stop finds a new spin day.
  Store().SetString("SpinDate", "2000-01-01");
  driver.Wait(kTurnSeconds);
  EXPECT_EQ(Store().GetInt("TotalSpinDay"), 2);
  EXPECT_FALSE(std::ranges::equal(wheel.spinList, dayOne, SameRow));
  EXPECT_EQ(wheel.RemovedCount(), 0);
  EXPECT_TRUE(SameRow(*wheel.Paid(), drawn));
  const Node* shown = Reveal();
  ASSERT_NE(shown, nullptr);
  if (drawn.AwardType == SpinPrizes::kCard) {
    EXPECT_EQ(shown->Require<LuckySpinGetCardPanel>().card.CardId, drawn.CardId);
  } else {
    EXPECT_EQ(shown->Require<LuckSpinGetMoney>().ShowType,
              drawn.AwardType == SpinPrizes::kCoins ? LuckSpinGetMoney::kCoins : LuckSpinGetMoney::kGems);
  }
}

}  // namespace
}  // namespace ink
