#pragma once

#include "core/scene_singleton.h"
#include "data/cards/commander_models.h"

namespace ink {

/// The commander's two skills in this fight: their rows, their cool-downs and the buffs that they give.
class SkillManager : public SceneSingleton<SkillManager> {
 public:
  // Set by the template.
  Ref<Node> Inkvfx;

  const CommonderVO* commonderVO = nullptr;
  const CommanderUpgradeVO* commanderUpgradeVO = nullptr;
  const CommanderSkillVO* commanderSkillVO_1 = nullptr;
  const CommanderSkillVO* commanderSkillVO_2 = nullptr;  ///< null when the commander has one skill
  float SkillCD_1 = 0;
  float SkillCD_2 = 0;
  float footManDamage = 1;  ///< once raised, it stays so for the whole fight
  float armorDamage = 1;
  bool isADDspeed = false;
  float attackspeed = 1;
  float attackspeedDis = 0;  ///< the aura's radius, squared
  float skillTime = 0;       ///< seconds left of the aura

  /// Only with a commander equipped.
  void InitSkill();
  void ResetFactors() { footManDamage = armorDamage = 1; }
  /// The attack factor of the player's units of an armour class.
  float FactorOf(Enums::UnitType attacker) const;

  void UseSkill_1() { UseIfReady(commanderSkillVO_1, SkillCD_1, 1); }
  void UseSkill_2() { UseIfReady(commanderSkillVO_2, SkillCD_2, 2); }
  void UseSkill(const CommanderSkillVO& Skill, int skType);
  /// Starts the slot's cool-down and shows the banner, unless the player cancelled the skill.
  void IsUse(bool isUes, int sktype, const CommanderSkillVO& Skill);
  static void ShowAnim(const CommanderSkillVO& Skill);
  /// Flashes the ink effect.
  void ShowVfx();
  void ShowReInk() { Inkvfx->SetActive(false); }
  void CloseSkill();

  void OnFrame() override;

 private:
  void UseIfReady(const CommanderSkillVO* skill, float coolDown, int slot);
  void BeginAura(int seconds);
};

}  // namespace ink
