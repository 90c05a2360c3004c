#pragma once

#include <vector>

#include "battle/entity_manager.h"
#include "battle/field/enemy_box.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "battle/units/stronghold_entity.h"
#include "platform/scene/scene.h"
#include "support/play_test.h"

namespace ink {

/// A screen that only notes how fights end and what they ask of the player.
class NotingView : public FightView {
 public:
  int victories = 0;
  int defeats = 0;
  float inkAdded = 0;
  int bossBanners = 0;
  std::vector<int> nukeHintsAt;  ///< the waves spawned so far, at each hint
  Callback<bool> reviveAnswer;
  SkillAnswer skillAnswer;  ///< how the targeting pop-up would answer, once the player places or cancels

  void OpenVictory() override { ++victories; }
  void OpenDefeat() override { ++defeats; }
  void OpenRevive(Callback<bool> answer) override { reviveAnswer = std::move(answer); }
  void ReInk(float amount) override { inkAdded += amount; }
  Node& RootCanvas() override { return *Scene::Instance().Find("/Canvas"); }
  Node& PopCanvas() override { return RootCanvas(); }
  Node& MakeLeaderArrow(EnemyEntity&) override { return GetNode().AddChild("LeaderArrow"); }
  Vec2 CanvasPoint(Vec3) override { return {}; }

  void StopCanvas(bool) override {}
  void SetInputEnabled(bool) override {}
  void ShakeMainCam() override {}
  void ReInk() override {}
  void ClearRT() override {}
  void GetGround(Node&) override {}
  void RescanPaths() override {}
  void ShowWave() override {}
  void UpdateCoin() override {}
  void BossAnim() override { ++bossBanners; }
  void EventAnim() override {}
  void ShowNukeGuide() override { nukeHintsAt.push_back(FightManager::Instance().waveCount); }
  void ShowUnke() override {}
  void CardLight() override {}
  void CloseLight() override {}
  void ClearArrowBox() override {}
  void OpenSkillPop(Placement, int, const CommanderSkillVO&, SkillAnswer answer) override {
    skillAnswer = std::move(answer);
  }
};

/// The real tables and rules, on an open field with bare units that hit directly.
class BattleTest : public PlayTest {
 protected:
  static constexpr int kRifleman = 1001;
  static constexpr int kMine = 1011;
  static constexpr int kBarricade = 1019;
  static constexpr int kEngineer = 1020;

  BattleTest();

  void StartLevel(int level);
  static EntityBase& Draw(int card, Vec3 position);
  /// An enemy rifleman that has been seen, stands still and holds its fire.
  EntityBase& Dummy(Vec3 position, double hitPoints = 1000);
  /// Runs until a result is shown, or for three minutes.
  void FightItOut();

  /// Takes the game's own screen away, so that the fight reaches the view below instead.
  static bool SetScreenAside(Driver& driver);

  FightManager& fight = FightManager::Instance();
  EntityManager& units = EntityManager::Instance();
  bool screenAside = SetScreenAside(driver);
  NotingView& view = Node::Create("view").Add<NotingView>();
  EnemyBox& enemies = Scene::Instance().Find("/EnemyBox")->Require<EnemyBox>();
};

}  // namespace ink
