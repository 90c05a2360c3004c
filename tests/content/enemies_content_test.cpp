// Every wave enemy and wave boss of the tables has a template that carries what its row needs, and fights with it.
#include <fmt/core.h>

#include "battle/animation/hero_anims.h"
#include "battle/animation/simple_anims.h"
#include "battle/battle_test.h"
#include "battle/effects/area_towers.h"
#include "battle/effects/chain_lightning.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/entity_factory.h"
#include "battle/units/enemy_entity.h"
#include "platform/animation/animation_machine.h"
#include "platform/animation/clip_player.h"
#include "platform/render/model/model.h"
#include "platform/render/model_view.h"

namespace ink {
namespace {

/// The rows of wave enemies and wave bosses; the event's beetles and the bonus bosses are made elsewhere.
std::vector<const MonsterVO*> WaveEnemies() {
  std::vector<const MonsterVO*> rows;
  for (const MonsterVO& row : MonsterModel::Instance().Rows()) {
    if (row.ModelName.starts_with("enemy_") || row.ModelName.starts_with("boss_")) rows.push_back(&row);
  }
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
  EXPECT_EQ(rows.size(), 18U);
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

}  // namespace
}  // namespace ink
