/*
 * Decides frame by frame whether enemies are due, spawns them under its own node and ends a normal
 * or event fight once that node is empty. OnFrame() follows FightManager's flags: a normal fight
 * works through its wave list by time, the event sends a wave when the field is clear, and a bonus
 * fight gets one boss. The wave counts live in FightManager, so a fight must be prepared there
 * before isFightStart is set. EnemyBron() turns a wave row into a formation, and Spawn() creates
 * its units.
 */
#include "battle/field/enemy_box.h"

#include "battle/entity_factory.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "battle/skills/scene_skill_manager.h"
#include "battle/skills/skill_manager.h"
#include "core/math/math_tools.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "home/guide/guide_data.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace ink {

namespace {

constexpr float kGiantSize = 1.5F;

}  // namespace

void EnemyBox::InitBox() {
  // A wave of the event that was pending must not come in the next fight.
  if (!isBron) CancelCall(&EnemyBox::EventBron);
  allTimel = 0;
  isShowBoss = isBron = true;
}

void EnemyBox::OnFrame() {
  const FightManager& fight = FightManager::Instance();
  // Resetting in every frame without a fight lets the next one start afresh with no call from
  // outside.
  if (!fight.isFightStart) return InitBox();
  if (fight.isPau) return;
  if (fight.isFightBouns) {
    if (!fight.isBouns) BonusBron();
  } else if (!fight.isFightEvent) {
    NormalFight();
  } else if (isBron) {
    EventFight();
  }
}

// True has two meanings: the last wave is out but enemies remain, or the fight has just been won.
// Callers stop on both, which also keeps NormalFight() from reading past the end of waveList.
bool EnemyBox::AreAllWavesOut() {
  FightManager& fight = FightManager::Instance();
  if (fight.waveCount < fight.waveMaxCount) return false;
  if (GetNode().ChildCount() > 0) return true;
  FightView::Instance()->SetInputEnabled(false);
  // EndFight() works out coinCountTime, so it must run before the delay is read. Ten refunds take
  // 0.2 seconds, and the victory screen then opens after 0.7. Input stays off until ShowVoc().
  fight.EndFight(true);
  fight.isFightEvent ? ShowVoc() : CallAfter(fight.coinCountTime + 0.5F, &EnemyBox::ShowVoc);
  return true;
}

void EnemyBox::ShowVoc() {
  FightView::Instance()->SetInputEnabled(true);
  ShowVictory();
}

void EnemyBox::NormalFight() {
  FightManager& fight = FightManager::Instance();
  allTimel += Time::Delta();
  if (SceneSkillManager::Instance()->isHaveSkill) SceneSkillManager::Instance()->UseSkill();
  if (AreAllWavesOut()) return;
  const WaveVO& wave = *fight.waveList[fight.waveCount];
  // Cd is compared with the time since the fight began, not since the last wave. With Cd 5 and 12,
  // the waves come just after seconds 5 and 12, and at most one comes in a frame.
  if (allTimel <= wave.Cd) return;
  if (wave.BossEnemy == 1 && std::exchange(isShowBoss, false)) FightView::Instance()->BossAnim();
  if (IsShowNuke()) FightView::Instance()->ShowNukeGuide();
  EnemyBron(wave.Num, wave.Formation, wave.EnemyId, 1);
  ++fight.waveCount;
}

bool EnemyBox::IsShowNuke() {
  // waveCount is still the number of waves already out, so (5, 2) matches level 5 just before its
  // third wave.
  const IVec2 levelAndWave{GameData::CurrentLevel(), FightManager::Instance().waveCount};
  return GameData::NuclearFirst() <= 0 &&
         (levelAndWave == IVec2(5, 2) || levelAndWave == IVec2(10, 4) || levelAndWave == IVec2(15, 5));
}

void EnemyBox::EventFight() {
  if (AreAllWavesOut() || GetNode().ChildCount() > 0) return;
  // Keeps OnFrame() from queuing another wave while this one is pending; EventBron() sets it
  // again.
  isBron = false;
  FightView::Instance()->EventAnim();
  CallAfter(GloBalModel::Value(Enums::GlobalNum::Event1WaveSpace), &EnemyBox::EventBron);
}

void EnemyBox::EventBron() {
  FightManager& fight = FightManager::Instance();
  if (!fight.isFightStart) return;
  isBron = true;
  // Raised before the loop, so the first wave takes the rows of level 1. All rows of a level spawn
  // together, each group from its own start point.
  ++fight.waveCount;
  --fight.waveShowCount;
  FightView::Instance()->ShowWave();
  FightView::Instance()->ReInk(GloBalModel::Value(Enums::GlobalNum::Event1InkSubsidy));
  SkillManager::Instance()->ShowVfx();
  for (const WaveVO* wave : fight.waveList) {
    if (wave->level == fight.waveCount) EnemyBron(wave->Num, wave->Formation, wave->EnemyId, kGiantSize);
  }
}

void EnemyBox::BonusBron() {
  FightView::Instance()->ShowWave();
  const BonusLevelVO& level = Row(BonusLevelModel::Instance().GetBonusLevelById(FightManager::Instance().bonusLevelId));
  Formation_Bonus(Row(BonusMonsterModel::Instance().GetBonusMonsterById(level.BonusLevelMonster)));
}

void EnemyBox::Formation_Bonus(const MonsterVO& monsterVO) {
  FightManager::Instance().isBouns = true;
  Node& boss = EntityFactory::Instance().Create(monsterVO, GetNode());
  boss.SetPosition({});
  boss.SetLocalScale(boss.LocalScale() * kGiantSize);
}

Vec3 EnemyBox::StartPoint() {
  // The very first enemies come from the top of the screen, where the first lesson expects them.
  if (GuideData::GuideBorn() == 0) {
    GuideData::SetGuideBorn(1);
    return {-50, 0, 50};
  }
  const std::vector<Ref<Node>>& points = FightManager::Instance().bornPoint;
  if (points.empty()) return MathTools::CalculationRadianPoint({}, 80);
  return points[Random::Shared().Int(0, static_cast<int>(points.size()))]->Position();
}

void EnemyBox::EnemyBron(int count, int type, int id, float size) {
  constexpr std::array kFormations{&EnemyBox::Formation_1, &EnemyBox::Formation_2, &EnemyBox::Formation_3,
                                   &EnemyBox::Formation_4, &EnemyBox::Formation_5};
  // Drawn once, so that the whole group shares it. Type 1 picks the first entry, and a type
  // outside 1 to 5 spawns nothing.
  const Vec3 startPoint = StartPoint();
  if (type >= 1 && type <= std::ssize(kFormations)) (this->*kFormations[type - 1])(count, startPoint, id, size);
}

void EnemyBox::Spawn(int count, Vec3 startPoint, int id, float size, IVec2 (*placeOf)(int index)) {
  constexpr float kSpacing = 2;
  for (int i = 0; i < count; ++i) {
    Node& enemy = EntityFactory::Instance().Create(Enums::EntityType::EFire, id, GetNode(), i);
    const IVec2 place = placeOf(i);
    enemy.SetPosition(startPoint + Vec3(place.x, 0, place.y) * kSpacing);
    enemy.SetLocalScale(enemy.LocalScale() * size);
  }
}

void EnemyBox::Formation_1(int count, Vec3 startPoint, int id, float size) {
  Spawn(count, startPoint, id, size, [](int i) { return IVec2(0, i); });
}

void EnemyBox::Formation_2(int count, Vec3 startPoint, int id, float size) {
  Spawn(count, startPoint, id, size, [](int i) { return IVec2(i, 0); });
}

void EnemyBox::Formation_3(int count, Vec3 startPoint, int id, float size) {
  // Five enemies take the cells (0, 0), (0, 1), (1, 0), (1, 1) and (2, 0), so the fifth stands 4
  // units along x from the start point.
  Spawn(count, startPoint, id, size, [](int i) { return IVec2(i / 2, i % 2); });
}

void EnemyBox::Formation_4(int count, Vec3 startPoint, int id, float size) {
  Spawn(count, startPoint, id, size, [](int i) { return IVec2(i % 2, i / 2); });
}

void EnemyBox::Formation_5(int count, Vec3 /*startPoint*/, int id, float size) {
  Formation_4(count, MathTools::CalculationRadianPoint({0, 60, 0}, 25), id, size);
}

}  // namespace ink
