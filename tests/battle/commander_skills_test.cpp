// The commander's skill buttons: what each kind of skill gives, how long each slot then waits, and what blocks them.
#include <algorithm>
#include <functional>

#include "battle/battle_test.h"
#include "battle/field/commander_box.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/commander_entity.h"
#include "data/save/game_data.h"

namespace ink {
namespace {

constexpr int kCaptain = 3001;   // rally
constexpr int kQuill = 3002;     // ink, then the attack-speed aura
constexpr int kHellfire = 3004;  // bombing, then a stronger rally

class CommanderSkillsTest : public BattleTest {
 protected:
  /// Equips the commander at its first level, puts it on the field and readies its skills for a fight.
  CommanderEntity& Equip(int card) {
    GameData::GrantCard(card);
    GameData::SetHeroBattleCard(card);
    CommanderBox::Instance()->InitBox();
    skills.InitSkill();
    return *units.commander;
  }
  void Press(int slot) const { slot == 1 ? skills.UseSkill_1() : skills.UseSkill_2(); }
  float CoolDown(int slot) const { return slot == 1 ? skills.SkillCD_1 : skills.SkillCD_2; }
  const CommanderSkillVO& SkillRow(int slot) const {
    return *(slot == 1 ? skills.commanderSkillVO_1 : skills.commanderSkillVO_2);
  }

  SkillManager& skills = *SkillManager::Instance();
};

TEST_F(CommanderSkillsTest, EachSkillGivesItsShareAndItsSlotWaitsItsRowsCoolDown) {
  struct Case {
    const char* name;
    int commander;
    int slot;
    float gain;  // per use, of what `effect` reads
    std::function<float()> effect;
  };
  const auto footmen = [this] { return skills.FactorOf(Enums::UnitType::Footman); };
  const auto ink = [this] { return view.inkAdded; };
  const std::vector<Case> cases{
      {"rally", kCaptain, 1, 0.1F, footmen},
      {"stronger rally in the second slot", kHellfire, 2, 0.13F, footmen},
      {"ink", kQuill, 1, 20, ink},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Equip(each.commander);
    const float before = each.effect();
    const auto gained = [&] { return each.effect() - before; };
    Press(each.slot);
    EXPECT_NEAR(gained(), each.gain, 1e-4);
    EXPECT_EQ(CoolDown(each.slot), static_cast<float>(SkillRow(each.slot).CD));
    Press(each.slot);
    driver.Wait(static_cast<float>(SkillRow(each.slot).CD) - 0.2F);
    Press(each.slot);
    EXPECT_NEAR(gained(), each.gain, 1e-4) << "still cooling down";
    driver.Wait(0.3F);
    Press(each.slot);
    EXPECT_NEAR(gained(), 2 * each.gain, 1e-4) << "a second use adds to the first";
  }
  EXPECT_EQ(skills.FactorOf(Enums::UnitType::Armor), 1) << "no skill raises the armour";
  skills.InitSkill();
  EXPECT_EQ(skills.FactorOf(Enums::UnitType::Footman), 1) << "the next fight starts afresh";
}

TEST_F(CommanderSkillsTest, TheAuraSpeedsTroopsWithinItsRadiusUntilItEnds) {
  CommanderEntity& commander = Equip(kQuill);
  commander.SetEnabled(false);  // it would go for the enemies, and take its aura along
  const Vec3 post = commander.Position();
  // The aura reaches 20; each troop has an enemy of its own in range.
  EntityBase& inside = Draw(kRifleman, post + Vec3(15, 0, 0));
  EntityBase& outside = Draw(kRifleman, post + Vec3(25, 0, 0));
  const EntityBase& insideFoe = Dummy(post + Vec3(15, 0, 10), 1e6);
  const EntityBase& outsideFoe = Dummy(post + Vec3(25, 0, 10), 1e6);
  driver.Frames(2);
  inside.atkSpeed = outside.atkSpeed = 1;
  driver.Wait(2);
  const auto hits = [&](const EntityBase& foe, double& before) {
    const double lost = (1e6 - foe.hpValue) - before;
    before = 1e6 - foe.hpValue;
    return lost / 10;  // a rifleman's shot
  };
  double insideBefore = 0;
  double outsideBefore = 0;
  hits(insideFoe, insideBefore);
  hits(outsideFoe, outsideBefore);

  skills.UseSkill_2();
  driver.Wait(8);  // the aura's time: 1.4 times as many shots within it
  EXPECT_NEAR(hits(insideFoe, insideBefore), 11.2, 1.2);
  EXPECT_NEAR(hits(outsideFoe, outsideBefore), 8, 1);
  EXPECT_FALSE(skills.isADDspeed);
  driver.Wait(8);
  EXPECT_NEAR(hits(insideFoe, insideBefore), 8, 1) << "the aura has ended";
  EXPECT_NEAR(hits(outsideFoe, outsideBefore), 8, 1);
}

TEST_F(CommanderSkillsTest, NeitherButtonWorksWhileTheCommanderIsDead) {
  Equip(kQuill).GetHit(1e6);
  skills.UseSkill_1();
  skills.UseSkill_2();
  EXPECT_EQ(view.inkAdded, 0);
  EXPECT_EQ(skills.attackspeed, 1);
  EXPECT_LE(std::max(skills.SkillCD_1, skills.SkillCD_2), 0);
  driver.Wait(CommanderBox::Instance()->RespawnTime + 0.1F);
  skills.UseSkill_1();
  EXPECT_EQ(view.inkAdded, 20) << "back again";
}

TEST_F(CommanderSkillsTest, ABombingWaitsForItsAimAndACancelledOneCostsNoCoolDown) {
  Equip(kHellfire);
  skills.UseSkill_1();
  EXPECT_LE(skills.SkillCD_1, 0) << "nothing is spent until it is placed";
  ASSERT_TRUE(view.skillAnswer);
  view.skillAnswer(false, 1, SkillRow(1));
  EXPECT_LE(skills.SkillCD_1, 0);

  view.skillAnswer = {};
  skills.UseSkill_1();
  ASSERT_TRUE(view.skillAnswer) << "the button is still ready";
  view.skillAnswer(true, 1, SkillRow(1));
  EXPECT_EQ(skills.SkillCD_1, 35);
  EXPECT_LE(skills.SkillCD_2, 0);
}

}  // namespace
}  // namespace ink
