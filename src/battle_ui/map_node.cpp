/*
 * Draws the chapter map's nodes by comparing the saved progress with the level or bonus level each
 * is given, switching their child nodes on and off.
 */
#include "battle_ui/map_node.h"

#include <string>

#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "platform/ui/text.h"
#include "sdk/ab_test.h"

namespace ink {

bool NormalMapNode::InitNode(int level) {
  const int current = GameData::CurrentLevel();
  // With level 12 to play, 10 is ticked although it is a boss's, 12 is a marked ordinary node and
  // 15 an unmarked boss.
  if (level < current) {
    norAnim->SetActive(false);
    bossAnim->SetActive(false);
    norNode->SetActive(false);
    bossNode->SetActive(false);
    finishNode->SetActive(true);
    return false;
  }
  finishNode->SetActive(false);
  const bool boss = level % kBossEvery == 0;
  norAnim->SetActive(!boss && level == current);
  bossAnim->SetActive(boss && level == current);
  norNodeText->text = std::to_string(level);
  norNode->SetActive(!boss);
  bossNode->SetActive(boss);
  return level == current;
}

void BonusMapNode::InitNode(int bonusLevelId) {
  const int state = GameData::GetBonusState(bonusLevelId);
  missNode->SetActive(state == -1);
  finishNode->SetActive(state == 1);
  unfinishedNode->SetActive(state == 0);
  const LevelVO* current = LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel());
  // Marked only while the bonus level is open, belongs to the level to play and the setting is
  // exactly 1.
  nextVex->SetActive(state == 0 && current != nullptr && current->BonusLevelID == bonusLevelId &&
                     ABTest::FixedConfig().bonusLevel == 1);
}

}  // namespace ink
