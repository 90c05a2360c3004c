/*
 * Holds the one hazard that a level may have and launches it when the fight asks. Init() with a
 * row arms it, and UseSkill() then acts by class: radiation and meteors disarm it at their first
 * use, while bombing stays armed and repeats. Salvoes and showers run on as routines over several
 * seconds, so they can outlast the call that started them.
 */
#include "battle/skills/scene_skill_manager.h"

#include "battle/fight_manager.h"
#include "battle/skills/hazards.h"
#include "battle/skills/strikes.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace ink {

namespace {

/// Somewhere to the left or the right of the headquarters.
Vec3 StrikePoint() {
  Random& random = Random::Shared();
  const float sign = random.Int(0, 100) > 50 ? -1 : 1;
  // One sign serves both axes, so points fall in two opposite corners: draws of 12 and 15 give
  // (12, 0, 15) or (-12, 0, -15), never a mix of signs.
  return Vec3{random.Int(8, 20), 0, random.Int(8, 20)} * sign;
}

}  // namespace

void SceneSkillManager::Init(const SceneSkillsVO& _skillsVO) {
  // A row needs four parameters, as at() throws on a shorter list.
  const auto param = [&_skillsVO](std::size_t index) { return static_cast<float>(_skillsVO.Param.at(index)); };
  isHaveSkill = true;
  skillTime = 0;
  sceneSkillClass = static_cast<Enums::SceneSkillClass>(_skillsVO.SkillClass);
  intervalTime = param(0);
  Param_1 = param(1);
  Param_2 = param(2);
  Param_3 = param(3);
}

void SceneSkillManager::Init() {
  isHaveSkill = false;
  skillTime = 0;
}

void SceneSkillManager::OnFrame() { skillTime += Time::Delta(); }

void SceneSkillManager::UseSkill() {
  const Ref<Node>& metPoint = FightManager::Instance().metPoint;
  switch (sceneSkillClass) {
    case Enums::SceneSkillClass::RadiatingArea:
      isHaveSkill = false;
      // Without a map to go with, a zone would burn for ever.
      for (int i = 0; metPoint && static_cast<float>(i) < Param_1; ++i) {
        Make<Radiation>("Other/Radiation", metPoint.Get()).Init(StrikePoint(), Param_1, Param_2, Param_3 / 100);
      }
      break;
    case Enums::SceneSkillClass::Meteorite:
      isHaveSkill = false;
      Start(Shower(metPoint, Param_1, Param_3));
      break;
    case Enums::SceneSkillClass::BombingArea:
      // The time counts from arming at first, so the opening salvo also waits for the interval.
      if (skillTime <= intervalTime) break;
      skillTime = 0;
      Start(Salvo(Param_1, Param_3));
      break;
  }
}

Routine SceneSkillManager::Salvo(float count, float percent) {
  for (int k = 0; static_cast<float>(k) < count; ++k) {
    // Each wait follows the one before and is longer: 0, 0.5, 1 and 1.5 seconds, so four bombs
    // come at 0, 0.5, 1.5 and 3 seconds.
    co_await Seconds{0.5F * static_cast<float>(k)};
    const Vec3 point = StrikePoint();
    auto& strike = Template::Load("Other/BombingArea").MakeAt(point).Require<BombingArea>();
    strike.point = point;
    strike.value = percent;
  }
}

Routine SceneSkillManager::Shower(Ref<Node> metPoint, float count, float percent) {
  for (int k = 0; static_cast<float>(k) < count; ++k) {
    co_await Seconds{0.75F * static_cast<float>(k)};
    // The map may have been destroyed during the wait. The routine holds its own reference to the
    // old point, so it ends here instead of carrying on over the next map.
    if (!metPoint) co_return;
    const Vec3 point = StrikePoint();
    Make<Aerolite>("Other/aerolite", metPoint.Get()).Init(point, percent / 100);
    Node& marker = Template::Load("vxf/vfx_bombingAiming").MakeAt(point + kUp * 0.1F);
    marker.SetLocalScale(3.5F);
    marker.DestroyAfter(10);
  }
}

}  // namespace ink
