#pragma once

#include "core/singleton.h"
#include "data/enums.h"
#include "data/table.h"

namespace ink {

/// A commander card: what does not change with its level.
struct CommonderVO {
  int CardId = 0;
  std::string CardName;      ///< text key
  std::string CommanderDes;  ///< text key
  std::string SourceDes;     ///< text key: where the card is found
  std::string IconName;      ///< in the card atlas
  std::string ModelName;     ///< below "Entity/Commander/"
  int CardRarity = 0;
  int Skill1 = 0;
  int Skill2 = 0;    ///< -1: it has only one
  int UnitType = 0;  ///< an Enums::UnitType
  int DamageToInf = 0;
  int DamageToArmor = 0;
  int Order = 0;  ///< in the collection

  INK_COLUMNS(CardId, CardName, CommanderDes, SourceDes, IconName, ModelName, CardRarity, Skill1, Skill2, UnitType,
              DamageToInf, DamageToArmor, Order)
};

/// One level of any commander.
struct CommanderUpgradeVO {
  int Level = 0;
  std::vector<int> CardCost;     ///< spare copies for the next level, by rarity
  std::vector<int> CoinCost;     ///< by rarity; 0 at the last level
  std::vector<int> SkillLevel1;  ///< the levels of the first and the second skill

  INK_COLUMNS(Level, CardCost, CoinCost, SkillLevel1)
};

/// A commander's skill at one level.
struct CommanderSkillVO {
  int ID = 0;
  int SkillLevel = 0;
  Enums::SkillClassName SkillClass{};
  std::string SkillClassName;
  std::vector<int> Param;              ///< their meaning depends on the class
  std::vector<std::string> ParamIcon;  ///< empty for a parameter that is not shown
  std::vector<std::string> ParamText;
  int CD = 0;                     ///< cool-down in seconds
  std::string SkillName;          ///< text key
  std::string SkillDes;           ///< text key
  float SkillDesPlaceholder = 0;  ///< the {0} of the description
  std::string SkillIcon;

  INK_COLUMNS(ID, SkillLevel, SkillClass, SkillClassName, Param, ParamIcon, ParamText, CD, SkillName, SkillDes,
              SkillDesPlaceholder, SkillIcon)
};

/// A commander's unit at one level.
struct CommanderAvatarUpgradeVO {
  int Id = 0;
  int CardId = 0;
  int CardLevel = 0;
  int CardHP = 0;
  int CardAtk = 0;
  float CardAtkSpd = 0;  ///< seconds between attacks
  int CardRange = 0;
  float MoveSpeed = 0;  ///< tens of units a second
  int SearchRange = 0;
  int HurtRange = 0;  ///< splash radius, if above 0
  int Power = 0;

  INK_COLUMNS(Id, CardId, CardLevel, CardHP, CardAtk, CardAtkSpd, CardRange, MoveSpeed, SearchRange, HurtRange, Power)
};

/// The commander cards.
class CommonderModel : public Singleton<CommonderModel>, public Table<CommonderVO> {
 public:
  CommonderModel();
  const CommonderVO* GetCommonderById(int id) const { return First(&CommonderVO::CardId, id); }
  /// In the collection's order.
  std::vector<const CommonderVO*> GetCommonderList() const;
  std::vector<int> GetCommonderId() const;
};

/// What each commander level costs, and the skill levels that it brings.
class CommanderUpgradeModel : public Singleton<CommanderUpgradeModel>, public Table<CommanderUpgradeVO> {
 public:
  CommanderUpgradeModel();
  const CommanderUpgradeVO* GetCommanderUpgradeByIdLevel(int level) const {
    return First(&CommanderUpgradeVO::Level, level);
  }
};

/// The levels of the commanders' skills.
class CommanderSkillModel : public Singleton<CommanderSkillModel>, public Table<CommanderSkillVO> {
 public:
  CommanderSkillModel();
  const CommanderSkillVO* GetCommanderSkillByIdLevel(int id, int level) const {
    return First(&CommanderSkillVO::ID, id, &CommanderSkillVO::SkillLevel, level);
  }
};

/// The levels of the commanders' units.
class CommanderAvatarUpgradeModel : public Singleton<CommanderAvatarUpgradeModel>,
                                    public Table<CommanderAvatarUpgradeVO> {
 public:
  CommanderAvatarUpgradeModel();
  const CommanderAvatarUpgradeVO* GetCommanderAvatarUpgradeByIdLevel(int id, int level) const {
    return First(&CommanderAvatarUpgradeVO::CardId, id, &CommanderAvatarUpgradeVO::CardLevel, level);
  }
};

}  // namespace ink
