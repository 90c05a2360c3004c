/*
 * Drives the battle's pop-ups through the running game: the revive offer, the reinforcement offer,
 * the nuke and the skill aim. A test opens a pop-up from the canvas or by starting a fight,
 * presses its handlers or taps the ground, then lets time pass and compares answers, gems, troops
 * and time scale. Cases in a table share one game, so each sets the balances it depends on and has
 * to leave its pop-up closed for the next.
 */
#include <functional>
#include <string>
#include <vector>

#include "battle/entity_manager.h"
#include "battle/field/soldiers_box.h"
#include "battle/fight_manager.h"
#include "battle/skills/strikes.h"
#include "battle/units/summon_entity.h"
#include "battle_ui/fight_ui.h"
#include "battle_ui/nuke_pop.h"
#include "battle_ui/revive_pop.h"
#include "battle_ui/skill_pop.h"
#include "battle_ui/support_card.h"
#include "battle_ui/support_pop.h"
#include "core/localization/localization_control.h"
#include "data/cards/commander_models.h"
#include "data/save/game_data.h"
#include "data/save/store_data.h"
#include "home/home_ui.h"
#include "platform/publisher/local_publisher.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "support/battle_ui_test.h"

namespace ink {
namespace {

using enum LocalPublisher::VideoMode;

constexpr Vec3 kTarget{-10, 0, 20};
// Skill ids, looked up at level 1; this one goes with the Bomber placement and the other with
// Robot.
constexpr int kBombingSkill = 2;
constexpr int kSummonSkill = 5;

class PopUpsTest : public BattleUiTest {
 protected:
  void Videos(LocalPublisher::VideoMode mode) { driver.GetGame().GetPublisher().videoMode = mode; }
  // The level has to be set before the click that starts the fight. Level 5 is used where a test
  // wants the reinforcement offer, which is up by the end of the wait.
  void StartFight(int level) {
    GameData::SetCurrentLevel(level);
    canvas.homeUI->FightStartClick();
    driver.Wait(0.5F);
  }
  void TapGround(Vec3 point) {
    Press(point);
    Release();
  }
  static bool Exists(std::string_view path) { return Scene::Instance().Find(path) != nullptr; }
  // Counts everything in the box, so tests compare it before and after rather than expecting a
  // total.
  static int SquadSize() { return SoldiersBox::Instance()->GetNode().ChildCount(); }
};

// Every answer is collected in a list, so a second one would show as an extra element. A revive
// costs 50 gems: 80 leaves 30, while 49 buys nothing and the countdown answers false.
TEST_F(PopUpsTest, TheReviveAnswersExactlyOnceWhateverComesFirst) {
  struct Case {
    const char* name;
    int gems;
    LocalPublisher::VideoMode videos;
    // Runs within a single frame, so presses in it reach the pop-up before any video or timer can
    // answer.
    std::function<void(RevivePop&)> act;
    std::vector<bool> answers;
    int gemsAfter;
  };
  const std::vector<Case> cases{
      {"gems", 80, Watch, [](RevivePop& pop) { pop.DiamClick(); }, {true}, 30},
      {"too few gems, so the countdown gives up", 49, Watch, [](RevivePop& pop) { pop.DiamClick(); }, {false}, 49},
      {"a video", 0, Watch, [](RevivePop& pop) { pop.FreeClick(); }, {true}, 0},
      {"a refused video, then the countdown", 0, Fail, [](RevivePop& pop) { pop.FreeClick(); }, {false}, 0},
      {"closed while the video ends",
       80,
       Watch,
       [](RevivePop& pop) {
         // The close comes before the video's answer, so it decides: one false, and the late
         // reward must not add a true.
         pop.FreeClick();
         pop.CloseClick();
       },
       {false},
       80},
      {"closed and paid in one frame",
       80,
       Watch,
       [](RevivePop& pop) {
         // Once closed, the pop-up takes no payment, so the 80 gems stay.
         pop.CloseClick();
         pop.DiamClick();
       },
       {false},
       80},
      {"paid twice",
       200,
       Watch,
       [](RevivePop& pop) {
         // Only the first press is charged, 200 - 50 = 150, and the video asked for afterwards
         // brings no second answer.
         pop.DiamClick();
         pop.DiamClick();
         pop.FreeClick();
       },
       {true},
       150},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    GameData::SetDiam(each.gems);
    Videos(each.videos);
    std::vector<bool> answers;
    // The callback writes to this iteration's list by reference, so the pop-up has to be finished
    // with before the iteration ends.
    canvas.OpenRevive({&canvas, [&answers](bool revive) { answers.push_back(revive); }});
    driver.Frames(1);
    auto& pop = *Scene::Instance().FindComponent<RevivePop>();
    EXPECT_TRUE(FightManager::Instance().isPau);
    each.act(pop);
    // Waits past the whole countdown even when the answer came at once. Cases without a payment
    // need it to get their false, and the others give a leftover timer the chance to answer again.
    driver.Wait(RevivePop::kCountdown + 1);
    EXPECT_EQ(answers, each.answers);
    EXPECT_EQ(GameData::Diam(), each.gemsAfter);
    EXPECT_FALSE(FightManager::Instance().isPau);
    EXPECT_FALSE(Exists("RevivePop"));
  }
}

TEST_F(PopUpsTest, TheReviveCountsDownToNoughtAndThenGivesUp) {
  std::vector<bool> answers;
  canvas.OpenRevive({&canvas, [&answers](bool revive) { answers.push_back(revive); }});
  driver.Frames(1);
  const Text& number = *Scene::Instance().FindComponent<RevivePop>()->countdownText;
  std::vector<std::string> shown;
  // The limit of ten ends the loop if the number goes on changing without an answer.
  while (answers.empty() && shown.size() < 10) {
    driver.Frames(1);
    // The existence check must come first: number refers to text inside the pop-up, which may be
    // gone on the frame that answers. A value is stored only when it differs from the last, so
    // many frames of "5" give one entry.
    if (Exists("RevivePop") && (shown.empty() || shown.back() != number.text)) shown.push_back(number.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(answers, std::vector<bool>{false});
}

// Picking a card only marks it; the soldiers arrive when the offer closes. The taken flags say
// which cards' counts must be added to the squad.
TEST_F(PopUpsTest, TheReinforcementsLandOnceWhenTheOfferCloses) {
  struct Case {
    const char* name;
    LocalPublisher::VideoMode videos;
    std::function<void(SupportPop&)> act;
    std::vector<bool> taken;
  };
  const auto tap = [](int card) {
    return [card](SupportPop& pop) { pop.cardBox->Child(card).Require<SupportCard>().OnBtnClick(); };
  };
  const std::vector<Case> cases{
      {"closed with none", Watch, [](SupportPop& pop) { pop.CloseClick(); }, {false, false, false}},
      {"one, then closed twice",
       Watch,
       [&](SupportPop& pop) {
         // Closing twice must land the one chosen squad once.
         tap(1)(pop);
         pop.CloseClick();
         pop.CloseClick();
       },
       {false, true, false}},
      {"the third closes it",
       Watch,
       [&](SupportPop& pop) {
         // No close is pressed here, as taking the last card ends the offer by itself.
         for (int card = 0; card < 3; ++card) tap(card)(pop);
       },
       {true, true, true}},
      {"a video for all", Watch, [](SupportPop& pop) { pop.BuyAllClick(); }, {true, true, true}},
      {"closed while the video ends",
       Watch,
       [](SupportPop& pop) {
         // Closing ahead of the video's answer forfeits it, so no squad lands.
         pop.BuyAllClick();
         pop.CloseClick();
       },
       {false, false, false}},
      {"a refused video",
       Fail,
       [](SupportPop& pop) {
         pop.BuyAllClick();
         pop.CloseClick();
       },
       {false, false, false}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Plenty of gems, so that price never decides a case, whether or not the free first pick has
    // been used up.
    GameData::SetDiam(1000);
    Videos(each.videos);
    StartFight(5);
    auto& pop = *Scene::Instance().FindComponent<SupportPop>();
    EXPECT_TRUE(FightManager::Instance().isPau);
    EXPECT_FALSE(FightManager::Instance().isFightStart);
    // Added up before acting, because the cards' data is reached through the pop-up, which closes
    // during the act.
    int expected = 0;
    for (int card = 0; card < 3; ++card) {
      if (each.taken[static_cast<std::size_t>(card)])
        expected += pop.reinforcements[static_cast<std::size_t>(card)]->Count;
    }
    const int before = SquadSize();
    each.act(pop);
    driver.Wait(0.5F);
    EXPECT_EQ(SquadSize() - before, expected);
    EXPECT_FALSE(Exists("SupportPop"));
    EXPECT_TRUE(FightManager::Instance().isFightStart);
    EXPECT_FALSE(FightManager::Instance().isPau);
    // Leaves the fight, so that the next case can start one and get a fresh offer.
    canvas.fightUI->BackClick();
    driver.Frames(1);
  }
}

// Follows 25 gems through three presses: the free pick leaves 25, the second costs 20 and leaves
// 5, and the third is refused. One card is then still to be taken.
TEST_F(PopUpsTest, TheFirstPickEverIsFreeAndLaterOnesCostGems) {
  GameData::SetDiam(25);
  StartFight(5);
  auto& pop = *Scene::Instance().FindComponent<SupportPop>();
  const auto card = [&pop](int index) -> SupportCard& { return pop.cardBox->Child(index).Require<SupportCard>(); };
  EXPECT_EQ(card(0).freeTxt->text, LocalizationControl::Instance().GetString("general_free"));
  EXPECT_FALSE(card(0).videoIcon->IsActive());

  card(0).OnBtnClick();
  EXPECT_TRUE(card(0).isSupport);
  EXPECT_EQ(GameData::SupportFreeCount(), 1);
  EXPECT_EQ(GameData::Diam(), 25);
  // Using the free pick changes the cards that remain: they now show the price and the video icon.
  EXPECT_EQ(card(1).freeTxt->text, "20");
  EXPECT_TRUE(card(1).videoIcon->IsActive());

  card(1).OnBtnClick();
  EXPECT_EQ(GameData::Diam(), 5);
  EXPECT_EQ(pop.diamText->text, "5");
  card(2).OnBtnClick();
  EXPECT_FALSE(card(2).isSupport) << "five gems do not pay for a squad";
  EXPECT_EQ(GameData::Diam(), 5);
  EXPECT_EQ(pop.cardCount, 1);
}

// Units stand 3 apart, four to a row. Unit 5 is second in the second row, offset (3, 3), which
// from the anchor (5, -7) puts it at x = 8, z = -4.
TEST_F(PopUpsTest, ASquadStandsInRowsOfFourBesideItsAnchor) {
  StartFight(5);
  auto& card = Scene::Instance().FindComponent<SupportPop>()->cardBox->Child(0).Require<SupportCard>();
  // Works on a copy, so the card's original offer keeps its count. Six is enough to spill into a
  // second row.
  ReinforcementVO six = *card._reinforcementVO;
  six.Count = 6;
  card.InitData(six);
  // Marks the card as taken by hand, so that its squad can be landed without going through the
  // offer.
  card.isSupport = true;
  const int before = SquadSize();
  const Vec3 anchor{5, 0, -7};
  card.CreatSoldier(anchor);
  const Node& troops = SoldiersBox::Instance()->GetNode();
  ASSERT_EQ(troops.ChildCount() - before, 6);
  const std::vector<Vec2> offsets{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {0, 3}, {3, 3}};
  for (int i = 0; i < 6; ++i) {
    // New soldiers are appended to the box, so the children from index before onwards are this
    // squad in landing order.
    const Vec3 at = troops.Child(before + i).Position() - anchor;
    EXPECT_EQ(Vec2(at.x, at.z), offsets[static_cast<std::size_t>(i)]) << "unit " << i;
    EXPECT_FLOAT_EQ(at.y, SupportCard::kDropHeight);
  }
}

/// The nuke's own parts, plain, so that its rules run here.
void BuildPlainNuke(Node& root) {
  // Fills the parts of the nuke with bare nodes and a stock effect.
  auto& nuke = root.Add<Nuke>();
  nuke.nukeExplosion = root.AddChild("explosion").Add<ParticleEffect>("Particles/skill_aim", true);
  nuke.aimParticle = root.AddChild("aim").Add<ParticleEffect>("Particles/skill_aim", true);
  nuke.nukeObj = root.AddChild("bomb");
  nuke.AimAnim = root.AddChild("aimAnim");
}

TEST_F(PopUpsTest, TheNukeSpendsTheFreeFirstUseThenAStoredOne) {
  // Registered before the fight, so that the nuke launched later is built from the plain parts.
  Template::Register("Other/Nuke", BuildPlainNuke);
  Videos(None);
  GameData::SetNuclearFirst(0);
  StoreData::SetNukeCount(2);
  StartFight(1);
  struct Use {
    int first;
    int stored;
  };
  // The expected state after each launch: the first sets the free-use flag and leaves both stored
  // nukes, the second takes one of them.
  for (const Use after : {Use{1, 2}, Use{1, 1}}) {
    canvas.fightUI->NuclearClick();
    driver.Frames(2);
    ASSERT_TRUE(Exists("nuclearPop"));
    // Time stands still while a target is being chosen and runs again once the tap lands.
    EXPECT_EQ(Time::Scale(), 0);
    TapGround(kTarget);
    EXPECT_FALSE(Exists("nuclearPop"));
    EXPECT_EQ(Time::Scale(), 1);
    const auto* nuke = Scene::Instance().FindComponent<Nuke>();
    ASSERT_NE(nuke, nullptr);
    EXPECT_NEAR(glm::distance(nuke->point, kTarget), 0, 0.5F);
    driver.Wait(2.5F);
    EXPECT_EQ(GameData::NuclearFirst(), after.first);
    EXPECT_EQ(StoreData::NukeCount(), after.stored);
  }

  canvas.fightUI->NuclearClick();
  driver.Frames(2);
  driver.Tap("exitBtn");
  // Waits as long as for a real launch, so that a late charge would be noticed.
  driver.Wait(2.5F);
  EXPECT_FALSE(Exists("nuclearPop"));
  EXPECT_EQ(StoreData::NukeCount(), 1) << "a nuke given up costs nothing";
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PopUpsTest, TheSkillPopAnswersOnATapAndOnCancel) {
  struct Case {
    const char* name;
    FightView::Placement placement;
    int skill;
    bool cancel;
  };
  using enum FightView::Placement;
  const std::vector<Case> cases{
      {"a robot", Robot, kSummonSkill, false},
      {"a bomber", Bomber, kBombingSkill, false},
      {"given up", Robot, kSummonSkill, true},
  };
  // With a rifleman in hand, a tap that fell through the pop-up to the field would draw a troop
  // and change the count.
  HoldRifleman();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const CommanderSkillVO& skill = *CommanderSkillModel::Instance().GetCommanderSkillByIdLevel(each.skill, 1);
    std::vector<std::pair<bool, int>> answers;
    // Robots from earlier cases may still be listed, so the check below is for growth, not for a
    // fixed number.
    const int robots = static_cast<int>(EntityManager::Instance().summonsEntityList.size());
    // Removes an earlier case's bomber, so that finding one afterwards can only mean this case
    // sent it.
    if (Node* bomber = Scene::Instance().Find("/bomber_1")) bomber->DestroyNow();
    canvas.OpenSkillPop(each.placement, 2, skill, {&canvas, [&answers](bool used, int slot, const CommanderSkillVO&) {
                                                     answers.emplace_back(used, slot);
                                                   }});
    driver.Frames(2);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(canvas.canDraw);
    const int troops = TroopCount();
    if (each.cancel) {
      driver.Tap("exitBtn");
    } else {
      TapGround(kTarget);
    }
    // Exactly one answer, carrying slot 2 as handed in; cancelling answers too, with used set to
    // false.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{!each.cancel, 2}}));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(canvas.canDraw);
    EXPECT_EQ(TroopCount(), troops) << "the tap draws no troop";
    EXPECT_FALSE(Exists("SkillPop"));
    const auto& summons = EntityManager::Instance().summonsEntityList;
    EXPECT_EQ(static_cast<int>(summons.size()) > robots, each.placement == Robot && !each.cancel);
    EXPECT_EQ(Exists("/bomber_1"), each.placement == Bomber && !each.cancel);
    if (each.placement == Robot && !each.cancel) {
      EXPECT_NEAR(glm::distance(summons.back()->Position(), kTarget), 0, 0.5F);
    }
  }
}

}  // namespace
}  // namespace ink
