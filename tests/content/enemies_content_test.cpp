// Every enemy and boss of the tables has a template that carries what its row needs, and fights with it.
#include <fmt/core.h>

#include "battle/animation/hero_anims.h"
#include "battle/animation/simple_anims.h"
#include "battle/battle_test.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/chain_lightning.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/entity_factory.h"
#include "battle/units/bonus_enemy_entity.h"
#include "battle/units/enemy_entity.h"
#include "platform/animation/animation_machine.h"
#include "platform/animation/clip_player.h"
#include "platform/render/model/model.h"
#include "platform/render/model_view.h"

namespace ink {
namespace {

/// The rows of wave enemies, wave bosses and the event's beetles.
std::vector<const MonsterVO*> WaveEnemies() {
  std::vector<const MonsterVO*> rows;
  for (const MonsterVO& row : MonsterModel::Instance().Rows()) rows.push_back(&row);
  return rows;
}

bool DropsIn(int id) {
  return std::ranges::any_of(WaveModel::Instance().Rows(),
                             [id](const WaveVO& wave) { return wave.EnemyId == id && wave.Formation == 5; });
}

bool HasTrail(const Template* projectile) {
  if (projectile == nullptr) return true;
  Node& copy = projectile->MakeInactive();
  const bool trails = copy.GetInChildren<ParticleEffect>() != nullptr;
  copy.DestroyNow();
  return trails;
}

bool IsArc(const ArcTower* arcs) {
  if (arcs == nullptr) return true;
  Node& line = arcs->arrows->MakeInactive();
  const bool draws = line.Get<ChainLightning>() != nullptr && line.ChildCount() > 0;
  line.DestroyNow();
  return draws && arcs->startTranform;
}

using EnemiesContentTest = BattleTest;

TEST_F(EnemiesContentTest, EachEnemyCarriesWhatItsRowNeeds) {
  struct Budget {
    const char* facade;
    int triangles;
  };
  const auto budgetOf = [](Node& unit) -> Budget {
    // About 120 for a foot soldier, a little more for one that carries two things.
    if (unit.Get<GpuAnim>() != nullptr) return {"infantry", 140};
    if (unit.Get<TankAnim>() != nullptr) return {"vehicle", 250};
    return {"boss", 1500};
  };
  const std::vector<const MonsterVO*> rows = WaveEnemies();
  EXPECT_EQ(rows.size(), 21U);
  for (const MonsterVO* row : rows) {
    SCOPED_TRACE(row->ModelName);
    const Template* recipe = Template::Find("Entity/Enemy/" + row->ModelName);
    ASSERT_NE(recipe, nullptr);
    Node& node = recipe->MakeInactive();
    const auto& unit = node.Require<EnemyEntity>();
    const Model& model = node.Require<ModelView>().GetModel();
    const Budget budget = budgetOf(node);
    EXPECT_LE(model.TriangleCount(), budget.triangles) << budget.facade;
    EXPECT_NE(node.Get<AnimBase>(), nullptr);
    EXPECT_NE(node.Get<PathAgent>(), nullptr);
    EXPECT_TRUE(node.Get<ClipPlayer>() != nullptr || node.Get<AnimationMachine>() != nullptr);
    for (const char* clip : {"idle", "run", "die"}) EXPECT_NE(model.FindClip(clip), nullptr) << clip;
    EXPECT_TRUE(!DropsIn(row->EnemyID) || model.FindClip("fly1") != nullptr);
    if (auto* hero = node.Get<HeroAnim>()) {
      EXPECT_TRUE(hero->isHp);
    }

    const bool attacksByEffect = unit.towerEffect || unit.skillTowerEffect;
    // A splash lands where a projectile does, or is the effect's own.
    EXPECT_TRUE(row->HurtRange <= 0 || unit.arrows != nullptr || attacksByEffect);
    // Melee fighters reach the headquarters only with neither a projectile nor a shot of their own.
    const bool melee = row->EnemyRange < 9;
    EXPECT_TRUE(!melee || (unit.arrows == nullptr && !unit.atkEffect));
    EXPECT_TRUE(melee || unit.arrows != nullptr || unit.atkEffect || unit.towerEffect);
    EXPECT_TRUE(!unit.SkillPoint || unit.skillArrows != nullptr || unit.skillTowerEffect);
    for (const Template* shot : {unit.arrows, unit.skillArrows}) EXPECT_TRUE(HasTrail(shot));
    if (auto* volley = node.Get<OrdinaryTower>()) {
      EXPECT_TRUE(HasTrail(volley->arrows));
    }
    if (auto* rockets = node.Get<RocketTower>()) {
      EXPECT_TRUE(HasTrail(rockets->arrows) && rockets->atkPoint2);
    }
    for (const Ref<ArcTower>& arcs : node.GetAllInChildren<ArcTower>()) EXPECT_TRUE(IsArc(arcs.Get()));
    if (auto* blast = node.Get<DetonationTower>()) {
      EXPECT_EQ(blast->self.Get(), &unit);
    }
    node.DestroyNow();
  }
}

/// Those that go for the headquarters alone wound that instead.
TEST_F(EnemiesContentTest, EachEnemyWoundsATroopInFrontOfIt) {
  StartLevel(1);
  for (const MonsterVO* row : WaveEnemies()) {
    SCOPED_TRACE(row->ModelName);
    Node& node = EntityFactory::Instance().Create(Enums::EntityType::EFire, row->EnemyID, enemies.GetNode(), 1);
    node.SetPosition({0, 0, 20});
    EntityBase& troop = Draw(kRifleman, {0, 0, 20 - row->EnemyRange * 0.8F});
    troop.atkSpeed = 1e9F;  // it only stands and takes it
    troop.maxHpValue = troop.hpValue = 1e6;
    EntityBase& victim = row->IsAttackBase == 1 ? *units.strongHold : troop;
    victim.maxHpValue = victim.hpValue = 1e6;
    const double before = victim.hpValue;
    driver.Wait(row->AttackSpeed + 3);
    EXPECT_LT(victim.hpValue, before);
    troop.GetHit(1e7);
    if (auto* enemy = node.Get<EnemyEntity>(); enemy != nullptr && !enemy->IsDead()) enemy->GetHit(1e7);
    driver.Wait(3);
  }
}

/// A bonus boss stands alone: it has a bar, every clip that its state machine plays, a blow that suits its reach and a
/// skill that does something.
TEST_F(EnemiesContentTest, EachBonusBossCarriesWhatItsRowNeeds) {
  constexpr int kBossTriangles = 1500;
  const auto& rows = BonusMonsterModel::Instance().Current().Rows();
  ASSERT_FALSE(rows.empty());
  for (const MonsterVO& row : rows) {
    SCOPED_TRACE(row.ModelName);
    Node& node = Template::Load("Entity/BonusEnemy/" + row.ModelName).MakeInactive();
    const auto& unit = node.Require<BonusEnemyEntity>();
    const Model& model = node.Require<ModelView>().GetModel();
    EXPECT_LE(model.TriangleCount(), kBossTriangles);
    ASSERT_NE(node.Get<HeroAnim>(), nullptr);
    EXPECT_TRUE(node.Get<HeroAnim>()->isHp);
    EXPECT_NE(node.Get<AnimationMachine>(), nullptr);
    EXPECT_NE(node.Get<PathAgent>(), nullptr);
    for (const char* clip : {"idle", "run", "attack", "skill", "die", "show"}) {
      EXPECT_NE(model.FindClip(clip), nullptr) << clip;
    }
    // Its blow is a shot that hits at once or a projectile with a trail, and a splash needs a projectile to land.
    EXPECT_TRUE(unit.arrows != nullptr || unit.atkEffect);
    EXPECT_TRUE(row.HurtRange <= 0 || unit.arrows != nullptr || unit.skillTowerEffect);
    EXPECT_TRUE(HasTrail(unit.arrows));
    ASSERT_TRUE(unit.SkillPoint);
    EXPECT_NE(unit.skillArrows != nullptr, static_cast<bool>(unit.skillTowerEffect));
    EXPECT_TRUE(HasTrail(unit.skillArrows));
    if (const auto* arcs = dynamic_cast<const ArcTower*>(unit.skillTowerEffect.Get())) {
      EXPECT_TRUE(IsArc(arcs));
    }
    node.DestroyNow();
  }
}

/// Each bonus boss, standing where a bonus fight puts it, wears down a troop in its reach with blows and skills.
TEST_F(EnemiesContentTest, EachBonusBossWoundsATroopInFrontOfIt) {
  constexpr int kSkillsOrMore = 4;  // attacks enough for a skill to come round
  StartLevel(1);
  fight.isFightBouns = true;
  for (const MonsterVO& row : BonusMonsterModel::Instance().Current().Rows()) {
    SCOPED_TRACE(row.ModelName);
    enemies.Formation_Bonus(row);
    const Ref<BonusEnemyEntity> boss = units.enemyBoss;
    ASSERT_TRUE(boss);
    boss->GetNode().SetPosition({0, 0, 20});
    EntityBase& troop = Draw(kRifleman, {0, 0, 20 - row.EnemyRange * 0.8F});
    troop.atkSpeed = 1e9F;  // it only stands and takes it
    troop.maxHpValue = troop.hpValue = 1e7;
    driver.Wait(row.AttackSpeed * kSkillsOrMore + 3);
    EXPECT_LT(troop.hpValue, 1e7);
    troop.GetHit(1e8);
    boss->GetHit(1e8);
    driver.Wait(3);
  }
}

}  // namespace
}  // namespace ink
