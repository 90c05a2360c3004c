// The troop cards' templates, played on the real rules: each carries what its row needs and lands its attack.
#include <fmt/core.h>

#include "battle/animation/simple_anims.h"
#include "battle/battle_test.h"
#include "battle/effects/chain_lightning.h"
#include "battle/effects/lightning_towers.h"
#include "battle/effects/volley_towers.h"
#include "battle/units/soldiers_entity.h"
#include "content/units/troops.h"
#include "core/pool_manager.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/levels/support_models.h"
#include "platform/render/model_view.h"

namespace ink {
namespace {

/// Mines, barricades and repairers are units of their own kinds.
bool IsFighter(const CardVO& card) {
  constexpr int kOtherKinds[] = {1011, 1019, 1020};
  return std::ranges::find(kOtherKinds, card.CardId) == std::end(kOtherKinds);
}

class TroopsContentTest : public BattleTest {
 protected:
  TroopsContentTest() { content::RegisterTroops(); }

  static const TroopCardUpgradeVO& FirstLevel(const CardVO& card) {
    return Row(TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(card.CardId, 1));
  }
  /// Whatever a projectile or a line of light is made of.
  static void ExpectFlies(const Template* projectile, bool isLine) {
    ASSERT_NE(projectile, nullptr);
    Node& copy = projectile->MakeInactive();
    if (isLine) {
      EXPECT_NE(copy.Get<ChainLightning>(), nullptr);
      EXPECT_NE(copy.Child(0).Get<ParticleEffect>(), nullptr) << "a flash where it strikes";
    } else {
      EXPECT_NE(copy.Get<ParticleEffect>(), nullptr) << "a trail";
    }
    copy.Destroy();
  }
};

TEST_F(TroopsContentTest, EachFightingCardsTemplateCarriesWhatItsRowNeeds) {
  for (const CardVO& card : CardModel::Instance().TroopCards().Rows()) {
    if (!IsFighter(card)) continue;
    SCOPED_TRACE(card.ModelName);
    const Template* found = Template::Find("Entity/" + card.ModelName);
    ASSERT_NE(found, nullptr);
    Node& node = found->MakeInactive();
    const auto* unit = node.Get<SoldiersEntity>();
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(node.Get<ModelView>(), nullptr);
    EXPECT_NE(node.Get<PathAgent>(), nullptr);
    const bool isVehicle = card.UnitType == static_cast<int>(Enums::UnitType::Armor);
    EXPECT_NE(isVehicle ? static_cast<AnimBase*>(node.Get<TankAnim>()) : node.Get<GpuAnim>(), nullptr);
    EXPECT_TRUE(unit->atkAudio != nullptr || unit->entityType == static_cast<Enums::EntityType>(card.CardId))
        << "it has no attack sound of its own";
    EXPECT_TRUE(unit->skillEffect && !unit->skillEffect->IsActive());

    // Only a projectile spreads damage over a square.
    if (FirstLevel(card).HurtRange > 0) {
      EXPECT_NE(unit->arrows, nullptr) << "a splash needs a projectile";
    }
    if (unit->arrows != nullptr) {
      ExpectFlies(unit->arrows, false);
    } else if (const auto* arc = node.Get<ArcTower>()) {
      EXPECT_EQ(unit->towerEffect.Get(), arc);
      ExpectFlies(arc->arrows, true);
    } else if (const auto* volley = node.Get<OrdinaryTower>()) {
      ExpectFlies(volley->arrows, false);
    } else if (const auto* rockets = node.Get<RocketTower>()) {
      ExpectFlies(rockets->arrows, false);
      EXPECT_TRUE(rockets->atkPoint1 && rockets->atkPoint2 && rockets->atkPoint1 != rockets->atkPoint2);
    } else {
      EXPECT_FALSE(unit->towerEffect);
      EXPECT_TRUE(unit->atkEffect) << "a direct hit shows at least its flash";
    }
    node.Destroy();
  }
}

TEST_F(TroopsContentTest, EveryReinforcementComesAsATroopOfItsModel) {
  for (const ReinforcementVO& row : ReinforcementModel::Instance().Rows()) {
    const Template* found = Template::Find("Entity/" + row.ModelName);
    ASSERT_NE(found, nullptr) << row.ModelName;
    Node& node = found->MakeInactive();
    EXPECT_NE(node.Get<SoldiersEntity>(), nullptr) << row.ModelName;
    node.Destroy();
  }
}

TEST_F(TroopsContentTest, EveryFightingTroopLandsItsAttackOnAnEnemyInRange) {
  StartLevel(1);
  constexpr float kApart = 300;  // beyond any troop's search, so that each fights its own enemy
  std::vector<std::pair<const CardVO*, EntityBase*>> duels;
  for (const CardVO& card : CardModel::Instance().TroopCards().Rows()) {
    if (!IsFighter(card)) continue;
    const float x = kApart * static_cast<float>(duels.size());
    const float range = static_cast<float>(FirstLevel(card).CardRange);
    Draw(card.CardId, {x, 0, 0});
    duels.emplace_back(&card, &Dummy({x, 0, range * 0.6F}, 1e6));
  }
  driver.Wait(8);
  for (const auto& [card, enemy] : duels) EXPECT_LT(enemy->hpValue, 1e6) << card->ModelName;
}

TEST_F(TroopsContentTest, AnImpactShowsOnTheTargetWhenARiflemanFiresAndNotWhenItTakesAim) {
  StartLevel(1);
  const auto impactsAt = [](Vec3 place) {
    int count = 0;
    for (const Node* node : PoolManager::Instance()->GetNode().Children()) {
      const Vec3 apart = node->Position() - place;
      count += node->Name() == "troop_bullet_hit" && node->IsActive() && std::hypot(apart.x, apart.z) < 0.1F;
    }
    return count;
  };
  const EntityBase& enemy = Dummy({0, 0, 8});
  EntityBase& rifleman = Draw(kRifleman, {});
  driver.Wait(0.5F);
  ASSERT_EQ(rifleman.StateType(), Enums::EntityState::Attack);
  EXPECT_EQ(impactsAt(enemy.Position()), 0) << "it has only taken aim";
  driver.Wait(rifleman.atkSpeed);
  EXPECT_LT(enemy.hpValue, 1000);
  EXPECT_EQ(impactsAt(enemy.Position()), 1);
}

TEST_F(TroopsContentTest, AFallenInfantrymanLeavesASplatAndAFallenVehicleExplodesInstead) {
  constexpr int kTank = 1005;
  const auto splats = [] {
    int count = 0;
    for (const Node* node : PoolManager::Instance()->GetNode().Children())
      count += node->Name() == "DeathDirt" && node->IsActive();
    return count;
  };
  for (const auto& [card, leavesSplat] : {std::pair{kRifleman, true}, {kTank, false}}) {
    const int before = splats();
    EntityBase& troop = Draw(card, {});
    troop.GetHit(1e6);
    driver.Frames(1);
    EXPECT_EQ(splats() - before, leavesSplat ? 1 : 0) << card;
    EXPECT_EQ(troop.deadEffect && troop.deadEffect->IsPlaying(), !leavesSplat) << card;
  }
}

}  // namespace
}  // namespace ink
