/*
 * Lays out the chapter of the current level, places the flag and starts the next fight. The first
 * frame fills the nodes from the saved progress and leaves in `pos` the node that StartClick walks
 * the flag to. A start leads either to the bonus offer, which takes the map's place at once, or to
 * the walk, whose end starts the fight in OnFlagArrived. `started` is set on both ways and locks
 * both buttons.
 */
#include "battle_ui/main_map.h"

#include "battle_ui/bouns_page.h"
#include "battle_ui/fight_start.h"
#include "battle_ui/main_canvas.h"
#include "battle_ui/map_node.h"
#include "core/notch.h"
#include "core/pool_manager.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "home/guide/guide_controller.h"
#include "home/guide/guide_data.h"
#include "platform/render/particle_effect.h"
#include "platform/scene/rect.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "sdk/ab_test.h"
#include "sdk/zo_manager.h"

namespace ink {
namespace {

constexpr int kFlagRuleNode = 20;
constexpr int kFlagRuleDivisor = 19;

template <class T>
std::vector<Ref<T>> NodesOf(const Node& box) {
  std::vector<Ref<T>> nodes;
  for (int i = 0; i < box.ChildCount(); ++i) {
    if (T* node = box.Child(i).Get<T>()) nodes.emplace_back(node);
  }
  return nodes;
}

}  // namespace

void MainMap::OnFirstFrame() {
  startBtn->onClick.Connect(this, &MainMap::StartClick);
  backBtn->onClick.Connect(this, &MainMap::BackClick);
  if (HasNotch()) {
    Rect& rect = backBtn->GetRect();
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(0, kTallBackDrop));
  }

  normalMapNodes = NodesOf<NormalMapNode>(*normalNodeBox);
  bonusMapNodes = NodesOf<BonusMapNode>(*bonusNodeBox);

  const int current = GameData::CurrentLevel();
  // Level 45 gives 45 - 44 % 20 = 41, so node 0 shows level 41 and node 4 the level to play.
  const int first = ChapterStart(current);
  LevelsModel& levels = LevelsModel::Instance();
  for (int i = 0; i < static_cast<int>(normalMapNodes.size()); ++i) {
    const int level = first + i;
    const LevelVO* row = levels.GetLevelsById(level);
    if (row != nullptr && row->BonusLevelID > 0) bonusLevelIndexs.push_back(row->BonusLevelID);
    if (normalMapNodes[static_cast<std::size_t>(i)]->InitNode(level)) {
      curLevel = level;
      // The flag waits on the node before the level to play, so that StartClick has a way to walk:
      // for level 45 it stands on node 3 and `pos` is 4. The first node has none before it, hence
      // the floor of 0.
      PutFlag(normalMapNodes[static_cast<std::size_t>(std::max(i - 1, 0))]->GetNode());
      pos = i;
    }
  }
  if (current % kChapterLevels == 1) PutFlag(normalMapNodes.front()->GetNode());
  if (current % kFlagRuleDivisor == 0 && normalMapNodes.size() > kChapterLevels) {
    PutFlag(normalMapNodes[kFlagRuleNode]->GetNode());
  }

  const LevelVO* currentRow = levels.GetLevelsById(current);
  // -1 matches no bonus node, since only ids above 0 were collected.
  const int currentBonus = currentRow != nullptr ? currentRow->BonusLevelID : -1;
  for (std::size_t j = 0; j < bonusMapNodes.size(); ++j) {
    // A node for which the chapter has no bonus level stays hidden.
    bonusMapNodes[j]->SetActive(j < bonusLevelIndexs.size());
    if (j >= bonusLevelIndexs.size()) continue;
    bonusMapNodes[j]->InitNode(bonusLevelIndexs[j]);
    // Runs after the trail has placed the flag, so a finished bonus level of the current level
    // takes the flag over.
    if (GameData::GetBonusState(currentBonus) == 1 && bonusLevelIndexs[j] == currentBonus) {
      PutFlag(bonusMapNodes[j]->GetNode());
    }
  }

  // The first battle's lesson goes on from here; a later lesson's focus on the map button is done with.
  if (GuideData::GuideCount() != GuideData::kDone) {
    GuideController::Instance().GuideClick(startBtn->GetNode(), Vec3(0));
  } else if (GuideController::HaveGuideMask()) {
    GuideController::Instance().ClearGuide();
  }
}

void MainMap::PutFlag(const Node& node) { flag->SetPosition(node.Position()); }

void MainMap::StartClick() {
  if (started) return;
  if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->Clear<ParticleEffect>();
  const LevelVO* row = LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel());
  const int bonus = row != nullptr ? row->BonusLevelID : -1;
  // The offer comes only while the bonus level is still open (state 0), the configuration allows
  // it and its video is ready; otherwise the ordinary fight starts.
  if (bonus != -1 && GameData::GetBonusState(bonus) == 0 && ABTest::FixedConfig().bonusLevel != 0 &&
      ZOManager::Instance().IsADReady(BounsPage::kVideo)) {
    started = true;
    BounsPage::Open(bonus);
    GetNode().Destroy();
    return;
  }
  started = true;
  startBtn->SetActive(false);
  Tween::Move(*flag, normalMapNodes.at(static_cast<std::size_t>(pos))->Position(), kFlagWalk)
      .Then({this, &MainMap::OnFlagArrived});
}

void MainMap::OnFlagArrived() {
  StartLevelFight();
  GetNode().Destroy();
}

void MainMap::BackClick() {
  // Once the walk has begun, leaving would take the map away before OnFlagArrived could start the
  // fight.
  if (!started) GetNode().Destroy();
}

}  // namespace ink
