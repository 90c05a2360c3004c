// The player's units that cost no ink: reinforcements and summons.
#pragma once

#include "core/singleton.h"
#include "data/table.h"

namespace ink {

/// A squad offered before a fight.
struct ReinforcementVO {
  int CardId = 0;         ///< the troop card that it copies
  std::string CardName;   ///< text key
  std::string IconName;   ///< in the card atlas
  std::string ModelName;  ///< below "Entity/"
  int CardRarity = 0;
  int entityType = 0;
  int Count = 0;
  double CardHP = 0;
  int CardAtk = 0;
  float CardAtkSpd = 0;  ///< seconds between attacks
  float CardRange = 0;
  float MoveSpeed = 0;  ///< tens of units a second
  int SearchRange = 0;
  int HurtRange = 0;
  int UnitType = 0;  ///< an Enums::UnitType
  float DamageToArmor = 0;
  float DamageToInf = 0;
  int Weight = 0;

  INK_COLUMNS(CardId, CardName, IconName, ModelName, CardRarity, entityType, Count, CardHP, CardAtk, CardAtkSpd,
              CardRange, MoveSpeed, SearchRange, HurtRange, UnitType, DamageToArmor, DamageToInf, Weight)
};

/// The factors on every reinforcement of a level.
struct ReinforcementCorrectionVO {
  int Level = 0;
  float ReinforcementHpCorrection = 0;
  float ReinforcementAtkCorrection = 0;

  INK_COLUMNS(Level, ReinforcementHpCorrection, ReinforcementAtkCorrection)
};

/// A unit that a commander calls down, at one level of the skill.
struct SummonVO {
  int Id = 0;
  int CardId = 0;
  int CardLevel = 0;
  int CardLevelupRequires = 0;
  float CardHP = 0;
  int CardAtk = 0;
  float CardAtkSpd = 0;  ///< seconds between attacks
  float CardRange = 0;
  float MoveSpeed = 0;  ///< tens of units a second
  float InkConsume = 0;
  int SearchRange = 0;
  int HurtRange = 0;  ///< splash radius, if above 0

  INK_COLUMNS(Id, CardId, CardLevel, CardLevelupRequires, CardHP, CardAtk, CardAtkSpd, CardRange, MoveSpeed, InkConsume,
              SearchRange, HurtRange)
};

/// The squads on offer.
class ReinforcementModel : public Singleton<ReinforcementModel>, public Table<ReinforcementVO> {
 public:
  ReinforcementModel();
  const ReinforcementVO* GetReinforcementByIdLevel(int id) const { return First(&ReinforcementVO::CardId, id); }
  /// Three rows drawn by weight; one may come more than once.
  std::vector<const ReinforcementVO*> GetReinforcementVoByRandom() const;
};

/// How reinforcements grow through the campaign.
class ReinforcementCorrectionModel : public Singleton<ReinforcementCorrectionModel>,
                                     public Table<ReinforcementCorrectionVO> {
 public:
  ReinforcementCorrectionModel();
  const ReinforcementCorrectionVO* GetReinforcementCorrectionById(int level) const;
};

/// The summons.
class SummonModel : public Singleton<SummonModel>, public Table<SummonVO> {
 public:
  SummonModel();
  const SummonVO* GetSummonByIdLevel(int id, int level) const {
    return First(&SummonVO::CardId, id, &SummonVO::CardLevel, level);
  }
};

}  // namespace ink
