// Each troop card against each kind of enemy, for the same ink: no card is the best answer to everything, and each
// scores at least half as well as the best answer to something.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iostream>
#include <map>

#include "battle/battle_test.h"
#include "battle/entity_factory.h"
#include "battle/units/enemy_entity.h"
#include "battle/units/soldiers_entity.h"
#include "data/cards/card_model.h"
#include "data/cards/card_upgrade_models.h"
#include "data/levels/enemy_models.h"

namespace ink {
namespace {

constexpr float kInk = 24;               ///< what each card is given to spend
constexpr float kEnemyHitPoints = 1600;  ///< the size of each enemy group
constexpr float kSeconds = 40;
constexpr double kKept = 0.25;  ///< what troops that live on are worth beside the damage done
constexpr float kOfUse = 0.5F;  ///< a card is of use when it scores this share of the best against some enemy
/// Cards that do not fight for themselves: the barricade holds a line, the engineer mends.
constexpr int kSupportCards[] = {1019, 1020};
constexpr int kEnemies[] = {5001, 5002, 5003, 5004, 5005, 5006, 5009, 5010, 5012, 5013, 5014};

class CardDuel : public BattleTest {
 protected:
  /// The share of the enemies' hit points taken, and a quarter of the share of the troops' kept.
  float Duel(int card, int enemy) {
    StartLevel(1);
    fight.waveList = {&never};
    fight.waveMaxCount = 1;
    StrongholdEntity& headquarters = *units.strongHold;
    headquarters.maxHpValue = headquarters.hpValue = 1e12;
    const int ink = TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(card, 1)->InkConsume;
    const int troops = std::max(1, static_cast<int>(kInk) / ink);
    std::vector<Ref<EntityBase>> ours;
    for (int i = 0; i < troops; ++i) ours.emplace_back(&Draw(card, {(i - troops / 2) * 2.5F, 0, 12}));
    const float enemyHp = MonsterModel::Instance().GetMonsterById(enemy)->EnemytHp;
    const int count = std::max(1, static_cast<int>(kEnemyHitPoints / enemyHp + 0.5F));
    std::vector<Ref<EntityBase>> theirs;
    for (int i = 0; i < count; ++i) {
      Node& node = EntityFactory::Instance().Create<EnemyEntity>(Enums::EntityType::EFire, enemy, enemies.GetNode(), 1);
      node.SetPosition({(i % 6 - 2.5F) * 3, 0, 48 + (i / 6) * 3.0F});
      theirs.emplace_back(&node.Require<EntityBase>());
    }
    driver.Frames(1);
    const auto share = [](const std::vector<Ref<EntityBase>>& side) {
      double left = 0;
      double whole = 0;
      for (const Ref<EntityBase>& unit : side) {
        whole += unit ? unit->maxHpValue : 0;
        if (unit && !unit->IsDead()) left += std::max(0.0, unit->hpValue);
      }
      return whole > 0 ? left / whole : 0.0;
    };
    const double ourWhole = share(ours);
    driver.Wait(kSeconds);
    const double score = (1 - share(theirs)) + kKept * share(ours) / std::max(ourWhole, 1e-9);
    for (const auto& side : {ours, theirs}) {
      for (const Ref<EntityBase>& unit : side) {
        if (unit && !unit->IsDead()) unit->GetHit(1e12);
      }
    }
    fight.EndFight(true);
    driver.Wait(3);
    return static_cast<float>(score);
  }

  WaveVO never{.Cd = 1e9F};
};

TEST_F(CardDuel, NoCardIsBestAgainstEveryEnemyAndEachIsOfUseAgainstOne) {
  std::vector<int> cards;
  for (const CardVO& card : CardModel::Instance().TroopCards().Rows()) {
    if (std::ranges::find(kSupportCards, card.CardId) == std::end(kSupportCards)) cards.push_back(card.CardId);
  }
  std::map<int, std::map<int, float>> scores;  // by enemy, then card
  for (const int enemy : kEnemies) {
    for (const int card : cards) scores[enemy][card] = Duel(card, enemy);
  }
  std::map<int, int> firsts;
  std::map<int, float> bestShare;  // of the best card's score, against the enemy where the card comes closest
  std::string table = "card  " + fmt::format("{}", fmt::join(kEnemies, "  ")) + "\n";
  for (const int card : cards) {
    table += fmt::format("{}", card);
    for (const int enemy : kEnemies) table += fmt::format("  {:4.2f}", scores[enemy][card]);
    table += "\n";
  }
  for (const int enemy : kEnemies) {
    std::vector<int> ranked = cards;
    std::ranges::stable_sort(ranked, std::greater{}, [&](int card) { return scores[enemy][card]; });
    ++firsts[ranked.front()];
    const float best = scores[enemy][ranked.front()];
    for (const int card : cards) bestShare[card] = std::max(bestShare[card], scores[enemy][card] / best);
  }
  RecordProperty("scores", table);
  std::cout << table;
  for (const int card : cards) {
    SCOPED_TRACE(card);
    EXPECT_LT(firsts[card], static_cast<int>(std::size(kEnemies))) << "best against every enemy\n" << table;
    EXPECT_GE(bestShare[card], kOfUse) << "of no use against any enemy\n" << table;
  }
}

}  // namespace
}  // namespace ink
