/*
 * Drives the fight's interface from the home screen and checks its card deck, nuke button, dome
 * and warning banners. Each test writes the save first, then starts the fight, because the
 * interface is set up from the saved cards and level at that point. Tests that loop over cases
 * leave the fight again, so that the next case starts from the home screen. Videos are settled by
 * the publisher's mode, which decides whether a paid action goes through.
 */
#include "battle_ui/fight_ui.h"
#include "battle/fight_manager.h"
#include "battle/skills/skill_tips.h"
#include "battle_ui/upgrade_btn.h"
#include "data/global_model.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

constexpr int kFlamethrower = 1003;

class FightUITest : public BattleUiTest {
 protected:
  FightUI& hud = *canvas.fightUI;
  // Slots count from 0 in the order of the box's children, the same index that the saved deck
  // uses.
  UpgradeBtn& Button(int slot) { return canvas.btnBox->Child(slot).Require<UpgradeBtn>(); }
  void StartFight() {
    canvas.homeUI->FightStartClick();
    driver.Wait(0.2F);
  }
};

TEST_F(FightUITest, TheDeckShowsItsCardsAndHoldsTheFirstRaised) {
  struct Deck {
    const char* name;
    std::array<int, 4> slots;
    // The card that an empty deck gets back, put into slot 0; the other cases leave it at 0.
    int defaultHole;
    std::array<bool, 4> shown;
    int held;
  };
  const std::vector<Deck> decks{
      {"two cards", {kRiflemanCard, kFlamethrower, kNoCard, kNoCard}, 0, {true, true, false, false}, kRiflemanCard},
      {"a gap first", {kNoCard, kFlamethrower, kNoCard, kNoCard}, 0, {false, true, false, false}, kFlamethrower},
      {"an empty deck gets its last card back",
       {kNoCard, kNoCard, kNoCard, kNoCard},
       kFlamethrower,
       {true, false, false, false},
       kFlamethrower},
  };
  for (const Deck& deck : decks) {
    SCOPED_TRACE(deck.name);
    GameData::GrantCard(kFlamethrower);
    // All four slots are written, empty ones too, so that no card of the previous case stays in
    // the deck.
    for (int slot = 0; slot < 4; ++slot) GameData::SetBattleCard(slot, deck.slots[slot]);
    GameData::SetDefaultHole(deck.defaultHole);
    StartFight();
    ASSERT_NE(canvas.curCard, nullptr);
    EXPECT_EQ(canvas.curCard->CardId, deck.held);
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(Button(slot).IsActive(), deck.shown[slot]) << "slot " << slot;
      // A hidden slot may have no card to compare, so only its visibility is checked.
      if (!deck.shown[slot]) continue;
      const bool raised = Button(slot).card->CardId == deck.held;
      // The held card stands kRaise away from its resting place and the others stand exactly on
      // theirs, so just one button is up.
      const Vec2 rest = Button(slot).OriginPos;
      EXPECT_EQ(Button(slot).GetRect().AnchoredPosition(), raised ? rest + UpgradeBtn::kRaise : rest);
    }
    hud.BackClick();
    driver.Frames(1);
  }
}

TEST_F(FightUITest, TappingACardHoldsItAndTappingItAgainKeepsIt) {
  GameData::GrantCard(kFlamethrower);
  GameData::SetBattleCard(1, kFlamethrower);
  StartFight();
  // The second tap hits a card that is already up. It must neither drop it nor raise it further,
  // so the position is compared with TargetPos both times.
  for (int tap = 0; tap < 2; ++tap) {
    driver.Tap("card1");
    driver.Wait(0.2F);
    EXPECT_EQ(canvas.curCard->CardId, kFlamethrower);
    EXPECT_FLOAT_EQ(canvas.Gap, canvas.curCard->UnitInterval);
    EXPECT_EQ(Button(1).GetRect().AnchoredPosition(), Button(1).TargetPos);
    EXPECT_EQ(Button(0).GetRect().AnchoredPosition(), Button(0).OriginPos);
  }
}

TEST_F(FightUITest, FromLevelFiveTheFightWaitsForTheReinforcements) {
  // The popup is built empty, so nothing in it can answer the offer and the fight stays waiting
  // while the test looks.
  Template::Register("UI/SupportPop", [](Node&) {});
  // The two levels on either side of the limit: 4 starts at once, 5 opens the offer and holds the
  // fight back.
  for (const int level : {4, 5}) {
    SCOPED_TRACE(level);
    GameData::SetCurrentLevel(level);
    StartFight();
    EXPECT_EQ(FightManager::Instance().isFightStart, level < 5);
    EXPECT_EQ(Scene::Instance().Find("/Canvas/SupportPop") != nullptr, level >= 5);
    hud.BackClick();
    driver.Frames(1);
  }
}

TEST_F(FightUITest, TheNukeIsFreeAtFirstThenCountedThenByVideo) {
  struct State {
    const char* name;
    // 0 while the free nuke is still to be had, 1 once it is used.
    int nuclearFirst;
    int held;
    LocalPublisher::VideoMode videos;
    bool button;
    bool badge;
    bool count;
  };
  using enum LocalPublisher::VideoMode;
  // The cases follow the order of precedence: the free nuke, then held ones, then a video. In the
  // last one the badge's own switch stays on although the button is off.
  const std::vector<State> states{
      {"the first is free", 0, 0, None, true, false, false},
      {"held ones are counted", 1, 2, None, true, false, true},
      {"then a video pays", 1, 0, Watch, true, true, false},
      {"and without one there is none", 1, 0, None, false, true, false},
  };
  StartFight();
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    GameData::SetNuclearFirst(state.nuclearFirst);
    StoreData::SetNukeCount(state.held);
    driver.GetGame().GetPublisher().videoMode = state.videos;
    // The button is refreshed by hand, as the save and the video mode change in the middle of a
    // running fight.
    hud.ShowUnke();
    EXPECT_EQ(hud.nuclearBtn->IsActive(), state.button);
    EXPECT_EQ(hud.nuclearVideoIcon->IsActive(), state.badge);
    EXPECT_EQ(hud.nuclearCountBox->IsActive(), state.count);
    if (state.count) {
      EXPECT_EQ(hud.nuclearCountText->text, std::to_string(state.held));
    }
  }
}

TEST_F(FightUITest, TheFirstNukeOpensItsTargetWithoutAVideo) {
  Template::Register("UI/nuclearPop", [](Node&) {});
  // With videos failing, a target that opens can only have come from the free nuke.
  driver.GetGame().GetPublisher().videoMode = LocalPublisher::VideoMode::Fail;
  StartFight();
  driver.TakeEvents();
  driver.Tap("nuclearBtn");
  EXPECT_NE(Scene::Instance().Find("/Canvas/nuclearPop"), nullptr);

  GameData::SetNuclearFirst(1);
  // The first popup is removed so that the search below can only find one opened by the second
  // click, which now needs a video and gets none.
  Scene::Instance().Find("/Canvas/nuclearPop")->Destroy();
  hud.NuclearClick();
  driver.Wait(0.1F);
  EXPECT_EQ(Scene::Instance().Find("/Canvas/nuclearPop"), nullptr);
}

TEST_F(FightUITest, ANukeHintUpWhenTheFightIsLeftDoesNotComeBackWithTheNext) {
  StartFight();
  hud.ShowNukeGuide();
  driver.Tap("backBtn");
  driver.Wait(0.2F);
  StartFight();
  EXPECT_FALSE(hud.nukeTips->IsActiveInHierarchy());
}

TEST_F(FightUITest, ASecondDomeRestartsItsTimeAndAFailedVideoLeavesItsEnd) {
  const float lasts = GloBalModel::Value(Enums::GlobalNum::IronCurtainDuration);
  // Two waits of lasts - 1 outlive a single dome only if lasts is above 2. With 10 seconds, 9 + 9
  // = 18 is past the first dome's end but within the second's.
  ASSERT_GT(lasts, 2);
  LocalPublisher& publisher = driver.GetGame().GetPublisher();
  publisher.videoMode = LocalPublisher::VideoMode::Watch;
  StartFight();
  hud.IronCurtainClick();
  driver.Wait(lasts - 1);
  EXPECT_TRUE(FightManager::Instance().isIronCurtain);
  EXPECT_TRUE(hud.IronCurtainVfx->IsActive());

  hud.IronCurtainClick();
  driver.Wait(lasts - 1);
  EXPECT_TRUE(FightManager::Instance().isIronCurtain);

  publisher.videoMode = LocalPublisher::VideoMode::Fail;
  hud.IronCurtainClick();
  // Together with the wait before, this passes the second dome's end by 0.1 seconds. Had the
  // failed video restarted the time, the dome would still be up.
  driver.Wait(1.1F);
  EXPECT_FALSE(FightManager::Instance().isIronCurtain);
  EXPECT_FALSE(hud.IronCurtainVfx->IsActive());
}

TEST_F(FightUITest, AWarningBlinksWholeAndNoBannerOutlastsTheResult) {
  StartFight();
  hud.BossAnim();
  const auto& banner = hud.bossImage->GetNode().Require<CanvasGroup>();
  constexpr float kBlinks = 1.8F;  // seconds, three times out and back
  int frames = 0;
  int halfway = 0;
  int out = 0;
  // The loop ends 0.05 seconds early, so the banner is sampled only while it still blinks. The
  // time is advanced by the delta of the frame just played.
  for (float played = 0; played < kBlinks - 0.05F; played += Time::Delta(), ++frames) {
    driver.Frames(1);
    const float alpha = banner.Alpha();
    if (alpha > 0.2F && alpha < 0.8F) ++halfway;
    if (alpha < 0.05F) ++out;
  }
  EXPECT_GT(out, 0);
  // Fewer than a quarter of the frames may show the banner between 0.2 and 0.8, so the blink has
  // to switch quickly instead of fading slowly.
  EXPECT_LT(halfway * 4, frames) << "caught half through too often";
  driver.Wait(0.2F);
  EXPECT_FALSE(hud.bossImage->IsActive());

  // Warnings and a skill's name that are up when the fight ends go as the result comes.
  for (const char* result : {"UI/DefectPanel", "UI/VoctoryPanel"}) {
    SCOPED_TRACE(result);
    hud.EventAnim();
    Make("vxf/vfx_ui_showskill", &canvas.GetNode());
    driver.Frames(1);
    Node& panel = Make(result, &canvas.GetNode());
    driver.Frames(2);
    EXPECT_FALSE(hud.eventImage->IsActive());
    // The banner is hidden with its alpha back at 1, even when it is cut off in mid-blink, so that
    // the next warning does not start faded.
    EXPECT_EQ(hud.eventImage->GetNode().Require<CanvasGroup>().Alpha(), 1);
    for (const Node* child : canvas.GetNode().Children()) EXPECT_EQ(child->Get<SkillTips>(), nullptr);
    panel.Destroy();
    driver.Frames(1);
  }
}

}  // namespace
}  // namespace ink
