/*
 * Runs the aiming of one commander skill from its opening to a tap or a refusal. InitSkill must
 * come first, since the first frame reads the skill's name and icon. From then on OnFrame asks
 * AimFrame for a point; once there is one, it reports true through the callback, places the unit
 * and gives drawing back. ExitClick reports false instead and places nothing.
 */
#include "battle_ui/skill_pop.h"

#include "battle/field/soldiers_box.h"
#include "battle/units/bomber_entity.h"
#include "battle/units/summon_entity.h"
#include "battle_ui/main_canvas.h"
#include "battle_ui/target_ground.h"
#include "core/localization/localization_control.h"
#include "core/pool_manager.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ink {

void SkillPop::InitSkill(int _type, std::vector<int> _Param, FightView::SkillAnswer _callback, int _sktype,
                         const CommanderSkillVO& skill) {
  type = _type;
  Param = std::move(_Param);
  callback = std::move(_callback);
  sktype = _sktype;
  skillVO = skill;
}

void SkillPop::OnFirstFrame() {
  Time::SetScale(0);
  isUI = false;
  // The finger that aims must not lay a stroke of troops at the same time.
  MainCanvas::Instance()->canDraw = false;
  exitBtn->onClick.Connect(this, &SkillPop::ExitClick);
  if (skillName) {
    const LocalizationControl& texts = LocalizationControl::Instance();
    texts.SetTextFont(skillName.Get());
    skillName->text = texts.GetString(skillVO.SkillName);
  }
  if (skillIcon) skillIcon->sprite = atlas.Get(skillVO.SkillIcon);
  if (aim) aim->SetActive(false);
}

void SkillPop::OnFrame() {
  const std::optional<Vec3> point = AimFrame(isUI, aim.Get());
  if (!point) return;
  callback(true, sktype, skillVO);
  Place(*point);
  GetNode().Destroy();
  MainCanvas::Instance()->canDraw = true;
}

void SkillPop::Place(Vec3 point) const {
  if (type == kRobot) {
    Node& robot = PoolManager::Instance()->Get(Template::Load("Entity/summon_manned_1"));
    robot.SetPosition(point);
    robot.SetParent(&SoldiersBox::Instance()->GetNode());
    auto& unit = robot.Require<SummonEntity>();
    // For a robot `Param` holds the id at 1 and the level at 2, and `at` throws if the list is
    // shorter. Both are set before InitEntity, since a unit from the pool may still carry the
    // values of an earlier use.
    unit.id = Param.at(1);
    unit.level = Param.at(2);
    unit.InitEntity();
    Template::Load("vxf/vfx_robotappear").MakeAt(point + kUp * kRobotEffectHeight).DestroyAfter(kEffectSeconds);
  } else if (type == kBomber) {
    Make<BomberEntity>("Entity/bomber_1").Init(point, Param);
    Template::Load("vxf/vfx_bombingAiming").MakeAt(point + kUp * kBomberEffectHeight).DestroyAfter(kEffectSeconds);
  }
}

void SkillPop::ExitClick() {
  Time::SetScale(1);
  GetNode().Destroy();
  MainCanvas::Instance()->canDraw = true;
  isUI = true;
  callback(false, sktype, skillVO);
}

}  // namespace ink
