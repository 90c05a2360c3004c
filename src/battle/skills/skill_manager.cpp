/*
 * Runs the commander's two skills from tap to cool-down. InitSkill() loads their rows,
 * UseIfReady() checks that a cast is allowed, and UseSkill() applies the effect by class. Each
 * successful cast ends in IsUse(), at once for buffs and ink or later as the answer of a placement
 * pop-up. Both skills share one aura timer, which OnFrame() counts down.
 */
#include "battle/skills/skill_manager.h"

#include "battle/audio_base.h"
#include "battle/entity_manager.h"
#include "battle/field/commander_box.h"
#include "battle/fight_view.h"
#include "battle/skills/skill_tips.h"
#include "battle/units/commander_entity.h"
#include "data/save/game_data.h"
#include "platform/scene/time.h"
#include "sdk/plugin_manager.h"

namespace ink {

namespace {

void ShowAura(bool shown) {
  if (const auto& commander = EntityManager::Instance().commander) commander->ChangeSkillVfx(shown);
}

}  // namespace

void SkillManager::InitSkill() {
  FightView::Instance()->CloseLight();
  skillTime = SkillCD_1 = SkillCD_2 = 0;
  ResetFactors();
  const int card = GameData::HeroBattleCard();
  commonderVO = &Row(CommonderModel::Instance().GetCommonderById(card));
  commanderUpgradeVO =
      &Row(CommanderUpgradeModel::Instance().GetCommanderUpgradeByIdLevel(GameData::GetCardLevel(card)));
  const CommanderSkillModel& skills = CommanderSkillModel::Instance();
  // SkillLevel1 holds the levels of both skills, entry 0 for the first and entry 1 for the second.
  // A skill without a row stays null, and UseIfReady() passes over it.
  commanderSkillVO_1 = skills.GetCommanderSkillByIdLevel(commonderVO->Skill1, commanderUpgradeVO->SkillLevel1.at(0));
  commanderSkillVO_2 = skills.GetCommanderSkillByIdLevel(commonderVO->Skill2, commanderUpgradeVO->SkillLevel1.at(1));
}

float SkillManager::FactorOf(Enums::UnitType attacker) const {
  if (attacker == Enums::UnitType::Armor) return armorDamage;
  return attacker == Enums::UnitType::Footman ? footManDamage : 1;
}

void SkillManager::UseIfReady(const CommanderSkillVO* skill, float coolDown, int slot) {
  if (skill != nullptr && coolDown <= 0 && !CommanderBox::Instance()->isCommanderDead) UseSkill(*skill, slot);
}

void SkillManager::UseSkill(const CommanderSkillVO& Skill, int skType) {
  using enum Enums::SkillClassName;
  const auto param = [&Skill](std::size_t index) { return static_cast<float>(Skill.Param.at(index)); };
  FightView& view = *FightView::Instance();
  PluginManager::Instance().CustomEvent("commander_skill_use");
  switch (Skill.SkillClass) {
    case InfantryAttackUp:
      // The parameter is in thousandths, and casts add up: with 200, the factor goes from 1 to 1.2
      // and then to 1.4.
      footManDamage += param(0) / 1000;
      view.CardLight();
      BeginAura(Skill.Param.at(1));
      break;
    case InkRecover:
      view.ReInk(param(0));
      ShowVfx();
      break;
    case AttackSpeedUp:
      attackspeed += param(0) / 1000;
      // Squared once here, so that it can be compared with squared distances: 6 becomes 36.
      attackspeedDis = Square(param(2));
      isADDspeed = true;
      BeginAura(Skill.Param.at(1));
      break;
    case Bombing:
      // Returns without starting the cool-down, because the player may still cancel. The pop-up
      // reports back to IsUse(), which does so only if the skill was placed.
      return view.OpenSkillPop(FightView::Placement::Bomber, skType, Skill, {this, &SkillManager::IsUse});
    case Summon:
      return view.OpenSkillPop(FightView::Placement::Robot, skType, Skill, {this, &SkillManager::IsUse});
    default:
      return;
  }
  PlaySound("Sound/CommanderSkillBuff");
  IsUse(true, skType, Skill);
}

void SkillManager::BeginAura(int seconds) {
  // Replaces the time left instead of adding to it: a cast of 10 seconds with 4 left gives 10, not
  // 14.
  skillTime = static_cast<float>(seconds);
  ShowAura(true);
}

void SkillManager::IsUse(bool isUes, int sktype, const CommanderSkillVO& Skill) {
  if (!isUes) return;
  (sktype == 2 ? SkillCD_2 : SkillCD_1) = static_cast<float>(Skill.CD);
  ShowAnim(Skill);
}

void SkillManager::ShowAnim(const CommanderSkillVO& Skill) {
  auto& banner = Make<SkillTips>("vxf/vfx_ui_showskill", &FightView::Instance()->RootCanvas());
  banner.GetNode().SetLocalPosition({0, 100, 0});
  banner.ShowSkill(Skill);
}

void SkillManager::ShowVfx() {
  Inkvfx->SetActive(true);
  CallAfter(1, &SkillManager::ShowReInk);
}

// Undoes the speed buff only. The damage factors last until ResetFactors(), and the aura's timer
// keeps running.
void SkillManager::CloseSkill() {
  isADDspeed = false;
  attackspeed = 1;
  attackspeedDis = 0;
}

void SkillManager::OnFrame() {
  SkillCD_1 -= Time::Delta();
  SkillCD_2 -= Time::Delta();
  if (skillTime <= 0) return;
  skillTime -= Time::Delta();
  // Passed only in the frame in which the timer reaches zero. Later frames return at the check
  // above, so the aura is closed once.
  if (skillTime > 0) return;
  ShowAura(false);
  CloseSkill();
}

}  // namespace ink
