// Walks the tables that ship, and reports every breach of what the rules need of them with its file and row.
#include <fmt/core.h>

#include <array>

#include "data/cards/card_upgrade_models.h"
#include "data/draws/lucky_spin_model.h"
#include "data/draws/pool_models.h"
#include "data/global_model.h"
#include "data/iap_detail_model.h"
#include "data/levels/enemy_models.h"
#include "data/levels/level_models.h"
#include "data/levels/support_models.h"
#include "data/levels/tower_models.h"
#include "data/save/game_data.h"
#include "sdk/ab_test.h"
#include "store/pass/battle_pass_data.h"
#include "store/pass/battle_pass_models.h"
#include "support/engine_test.h"

namespace ink {
namespace {

/// Whatever fails inside `check` is reported under the row's place.
template <class Record, class Check>
void EachRow(const Table<Record>& table, Check check) {
  EXPECT_FALSE(table.Rows().empty()) << table.Path();
  for (const Record& row : table.Rows()) {
    SCOPED_TRACE(fmt::format("{}.json[{}]", table.Path(), &row - table.Rows().data()));
    check(row);
  }
}

class TablesContentTest : public EngineTest {
 protected:
  TablesContentTest() {
    for (const Json& row : Json::Load("Doc/Localization").Items()) texts.emplace(row["id"].As<std::string>(), row);
  }

  /// The text exists in every language, with `marker` once in each if there is one.
  void ExpectText(const std::string& key, std::string_view marker = {}) const {
    ASSERT_TRUE(texts.contains(key)) << "no text " << key;
    for (const char* language :
         {"English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German", "French", "Russian"}) {
      const auto text = texts.at(key)[language].Or<std::string>("");
      EXPECT_NE(text.find(marker), std::string::npos) << key << " in " << language;
      EXPECT_TRUE(marker.empty() ? !text.empty() : text.find(marker) == text.rfind(marker))
          << key << " in " << language;
    }
  }

  std::map<std::string, Json> texts;
  const CardModel& cards = CardModel::Instance();
};

template <class Record>
void ExpectLevelsFromZeroToALast(const Table<Record>& table, int id) {
  for (int level = 0;; ++level) {
    const Record* row = table.First(&Record::CardId, id, &Record::CardLevel, level);
    ASSERT_NE(row, nullptr) << table.Path() << " lacks level " << level;
    if (level > 0 && row->CardLevelupRequires == kNoUpgrade) return;
    EXPECT_GE(row->CardLevelupRequires, 1) << "at level " << level;
  }
}

TEST_F(TablesContentTest, Cards) {
  const auto& troopLevels = TroopCardUpgradeModel::Instance();
  for (const auto* table : {&cards.BaseCards(), &cards.TroopCards()}) {
    EachRow(*table, [&](const CardVO& card) {
      EXPECT_EQ(cards.GetCardById(card.CardId), &card) << "the id is taken";
      ExpectText(card.CardName);
      ExpectText(card.UnitDes);
      EXPECT_EQ(BuyBoxModel::Instance().GetLockLevelById(card.CardId), card.Unlock);
    });
  }
  EachRow(cards.BaseCards(),
          [](const CardVO& card) { ExpectLevelsFromZeroToALast(BaseCardUpgradeModel::Instance(), card.CardId); });
  EachRow(cards.TroopCards(), [&](const CardVO& card) {
    ExpectLevelsFromZeroToALast(troopLevels, card.CardId);
    EXPECT_EQ(card.entityType, card.CardId);
    EXPECT_GT(card.UnitInterval, 0);
  });
  EachRow(BaseCardUpgradeModel::Instance(),
          [](const BaseCardUpgradeVO& row) { EXPECT_LE(row.UnitAmount, row.CardLevel == 0 ? 0 : 4); });
  EachRow(troopLevels, [](const TroopCardUpgradeVO& row) { EXPECT_GT(row.InkConsume, 0); });
  for (int rarity = 0; rarity < kRarityCount; ++rarity) EXPECT_EQ(cards.GetRandomCard(rarity)->CardRarity, rarity);

  // The tutorial can be paid for.
  EXPECT_GE(GameData::Coin() + 2 * LevelsModel::Instance().GetLevelsById(1)->Coin, GameData::CardPackPrice());
  EXPECT_EQ(troopLevels.GetTroopCardUpgradeByIdLevel(1003, 1)->CardLevelupRequires, 1);
}

TEST_F(TablesContentTest, Commanders) {
  const auto& levels = CommanderUpgradeModel::Instance();
  const auto& skills = CommanderSkillModel::Instance();
  EXPECT_EQ(levels.Rows().front().Level, 0);
  EachRow(CommonderModel::Instance(), [&](const CommonderVO& commander) {
    for (const std::string& key : {commander.CardName, commander.CommanderDes, commander.SourceDes}) ExpectText(key);
    EachRow(levels, [&](const CommanderUpgradeVO& row) {
      const bool isLast = levels.GetCommanderUpgradeByIdLevel(row.Level + 1) == nullptr;
      EXPECT_EQ(row.CardCost.at(commander.CardRarity) == kNoUpgrade, isLast);
      EXPECT_EQ(row.CoinCost.at(commander.CardRarity) == 0, isLast);
      EXPECT_TRUE(
          CommanderAvatarUpgradeModel::Instance().GetCommanderAvatarUpgradeByIdLevel(commander.CardId, row.Level));
      EXPECT_TRUE(skills.GetCommanderSkillByIdLevel(commander.Skill1, row.SkillLevel1.at(0)));
      EXPECT_TRUE(commander.Skill2 == -1 || skills.GetCommanderSkillByIdLevel(commander.Skill2, row.SkillLevel1.at(1)));
    });
  });
  EachRow(skills, [&](const CommanderSkillVO& skill) {
    constexpr std::array<std::size_t, 6> kParametersByClass{0, 2, 4, 1, 3, 3};
    ExpectText(skill.SkillName);
    ExpectText(skill.SkillDes, "{0}");
    ASSERT_EQ(skill.Param.size(), kParametersByClass.at(static_cast<std::size_t>(skill.SkillClass)));
    EXPECT_EQ(skill.ParamIcon.size(), skill.Param.size());
    if (skill.SkillClass != Enums::SkillClassName::Summon) return;
    EXPECT_TRUE(SummonModel::Instance().GetSummonByIdLevel(skill.Param[1], skill.Param[2]));
  });
}

void ExpectSoundWaves(const Table<WaveVO>& table) {
  int level = 1;
  EachRow(table, [&level](const WaveVO& wave) {
    EXPECT_TRUE(wave.level == level || wave.level == level + 1) << "out of order, or a level is left out";
    level = wave.level;
    EXPECT_TRUE(MonsterModel::Instance().GetMonsterById(wave.EnemyId));
    EXPECT_GT(wave.Num, 0);
    EXPECT_TRUE(wave.Formation >= 1 && wave.Formation <= 5);
  });
}

TEST_F(TablesContentTest, LevelsOnEveryPlatformAndVariant) {
  for (const int variant : {0, 1}) {
    ABTest::FixedConfig().platform = ABTest::FixedConfig().specialLevel = ABTest::Config().bonusLevelDiffculty =
        variant;
    const WaveModel waves;
    const LevelCorrectionModel corrections;
    const ReinforcementCorrectionModel reinforcements;
    ExpectSoundWaves(waves);
    EXPECT_EQ(std::ssize(LevelsModel::Instance().Current().Rows()), GloBalModel::Int(Enums::GlobalNum::MaxLevel));
    EachRow(LevelsModel::Instance().Current(), [&](const LevelVO& level) {
      EXPECT_NE(LevelScenModel::Instance().GetLevelScenById(level.Level), "");
      EXPECT_FALSE(waves.GetWaveListValueBysLevel(level.Level).empty());
      EXPECT_TRUE(corrections.GetLevelCorrectionById(level.Level));
      EXPECT_TRUE(reinforcements.GetReinforcementCorrectionById(level.Level));
      EXPECT_TRUE(level.BonusLevelID == -1 || BonusLevelModel::Instance().GetBonusLevelById(level.BonusLevelID));
      EXPECT_TRUE(level.SceneSkillID == 0 || SceneSkillsModel::Instance().GetSceneSkillsByIdLevel(level.SceneSkillID));
    });
    EachRow(BonusLevelModel::Instance(), [](const BonusLevelVO& bonus) {
      EXPECT_TRUE(BonusMonsterModel::Instance().GetBonusMonsterById(bonus.BonusLevelMonster));
    });
    // The waves at which the nuke is hinted.
    for (const auto& [level, count] : {std::pair{5, 3}, {10, 5}, {15, 6}})
      EXPECT_GE(std::ssize(waves.GetWaveListValueBysLevel(level)), count);
  }
  EachRow(SceneSkillsModel::Instance(), [](const SceneSkillsVO& skill) { EXPECT_EQ(skill.Param.size(), 4U); });
  EachRow(ReinforcementModel::Instance(), [&](const ReinforcementVO& squad) {
    EXPECT_TRUE(cards.IsTroop(squad.CardId));
    ExpectText(squad.CardName);
  });
}

TEST_F(TablesContentTest, TheEvent) {
  ExpectSoundWaves(WaveEventModel::Instance());
  EachRow(WaveEventModel::Instance(), [](const WaveVO& wave) {
    EXPECT_TRUE(LevelCorrectionEventModel::Instance().GetLevelCorrectionEventById(wave.level));
  });
  EXPECT_NE(LevelScenModel::Instance().GetScenById(GloBalModel::Int(Enums::GlobalNum::Event1Scene)), "");
}

TEST_F(TablesContentTest, Pools) {
  const CardPool* levelGated[] = {&BuyBoxModel::Instance(),
                                  &NormalBoxModel::Instance(),
                                  &PrimeBoxModel::Instance(),
                                  &PoolADModel::Instance(),
                                  &PoolGemModel::Instance(),
                                  &PoolGem10Model::Instance(),
                                  &PoolGem10Model::Instance().Guarantee()};
  for (const CardPool* pool : levelGated) {
    EXPECT_TRUE(pool->First([](const BoxVO& row) { return row.UnlockLevel <= 1 && row.Weight > 0; })) << pool->Path();
    EachRow(*pool, [&](const BoxVO& row) {
      ASSERT_TRUE(cards.GetCardById(row.CardId));
      EXPECT_EQ(row.UnlockLevel, cards.GetCardById(row.CardId)->Unlock);
    });
  }
  EachRow(PoolBeginnerModel::Instance(), [&](const BoxVO& row) { EXPECT_TRUE(cards.GetCardById(row.CardId)); });
  const auto isCommander = [](const BoxVO& row) {
    EXPECT_TRUE(CommonderModel::Instance().GetCommonderById(row.CardId));
  };
  EachRow(PoolGemCommanderModel::Instance(), isCommander);
  EachRow(PoolCommanderPackModel::Instance(), isCommander);
}

TEST_F(TablesContentTest, WheelPassAndTasks) {
  constexpr int kCardPrize = 3;
  for (const auto& [group, prizes] : LuckySpinModel::Instance().Dic())
    EXPECT_EQ(std::ssize(prizes), GameData::LuckSpins) << "group " << group;
  EachRow(LuckySpinModel::Instance(), [&](const LuckySpinVo& prize) {
    ExpectText(prize.CardName);
    EXPECT_TRUE(prize.AwardType != kCardPrize || cards.GetCardById(prize.CardId));
  });
  EXPECT_EQ(std::ssize(BattlePassDataModel::Instance().allData), BattlePassData::kTopLevel);
  EachRow(TaskDataModel::Instance(), [&](const TaskConfig& task) {
    ExpectText(task.desc, "X");
    EXPECT_TRUE(task.minCount > 0 && task.minCount <= task.maxCount);
  });
}

TEST_F(TablesContentTest, TablesThatPlayDoesNotRead) {
  EachRow(TowerModel::Instance(),
          [](const TowerVO& tower) { EXPECT_TRUE(TowerUpgradeModel::Instance().GetTowerLevekByID(tower.towerId)); });
  EachRow(IAPDetailModel::Instance(), [](const IAPDetailVO& detail) { EXPECT_GT(detail.num, 0); });
}

}  // namespace
}  // namespace ink
