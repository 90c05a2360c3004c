/*
 * Checks weighted picks, the ten-card gem pool and the spin wheel's groups, using small tables
 * written by the tests.
 */
#include <gmock/gmock.h>

#include "data/draws/lucky_spin_model.h"
#include "data/draws/pool_models.h"
#include "data/draws/weight_random.h"
#include "data/save/game_data.h"
#include "support/own_tables_test.h"

namespace ink {
namespace {

using DrawsTest = OwnTablesTest;

TEST_F(DrawsTest, PicksFollowTheirWeights) {
  using Shares = std::vector<float>;
  constexpr int kDraws = 20000;
  // Pairs of weights and the shares expected of them; weights that are all zero share equally.
  const std::pair<Shares, Shares> cases[] = {{{1, 0, 2, 7}, {0.1F, 0, 0.2F, 0.7F}}, {{0, 0}, {0.5F, 0.5F}}, {{3}, {1}}};
  // Taken by value, because WeightRandom rewrites the vector it is given into shares.
  for (auto [weights, expected] : cases) {
    const WeightRandom random(weights);
    Shares seen(weights.size());
    for (int i = 0; i < kDraws; ++i) seen.at(random.Next()) += 1.F / kDraws;
    EXPECT_THAT(seen, testing::Pointwise(testing::FloatNear(0.015F), expected));
  }

  Shares weights{2, 6};
  const WeightRandom random(weights);
  EXPECT_EQ(weights, (Shares{0.25F, 0.75F}));
}

TEST_F(DrawsTest, PoolsHoldBackLockedCardsAndTheTenthIsGuaranteed) {
  Write("Doc/BaseCard", R"([{"CardId": 3}])");
  Write("Doc/TroopCard", R"([{"CardId": 1}, {"CardId": 2}])");
  Write("Doc/PoolGem10", R"([{"CardId": 1, "Weight": 1}, {"CardId": 2, "Weight": 99999, "UnlockLevel": 5}])");
  Write("Doc/PoolGem10Guarantee", R"([{"CardId": 3, "Weight": 1}])");
  const auto drawAt = [](int level) {
    GameData::SetCurrentLevel(level);
    std::string ids;
    for (const CardVO* card : PoolGem10Model::Instance().GetPoolGem10VoByRandom()) ids += std::to_string(card->CardId);
    return ids;
  };
  // At level 4 card 2 is locked, so nine draws give card 1; at level 5 its weight of 99999 against
  // 1 makes it all but certain. The tenth comes from the guarantee table.
  EXPECT_EQ(drawAt(4), "1111111113");
  EXPECT_EQ(drawAt(5), "2222222223");
}

TEST_F(DrawsTest, TheWheelsGroupsTakeTurnsAndAMissingOneGivesTheFirst) {
  Write("Doc/LuckySpin", R"([{"Group": 1}, {"Group": 2}, {"Group": 3}, {"Group": 9}])");
  std::string groups;
  for (int day = 0; day <= 9; ++day)
    groups += std::to_string(LuckySpinModel::Instance().GetLuckySpinList(day).at(0)->Group);
  // One digit a day: day 0 falls back to group 1, days 1 to 6 run 1 2 3 twice, day 7 falls back
  // again and day 8 starts over.
  EXPECT_EQ(groups, "1123123112");
}

}  // namespace
}  // namespace ink
