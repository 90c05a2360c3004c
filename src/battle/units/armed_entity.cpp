/*
 * Decides how an attack lands: a tower effect goes before a projectile, and a projectile before a
 * direct hit. Projectiles leave after a delay through NewArrow or NewSkill, whose overrides can
 * build the shot with Aim.
 */
#include "battle/units/armed_entity.h"

#include "battle/animation/hero_anims.h"
#include "core/pool_manager.h"
#include "platform/base/random.h"

namespace ink {

void ArmedEntity::NormalAttack(float effectRange, float launchDelay) {
  if (towerEffect) return towerEffect->TowerEffect(target.Get(), atkValue, effectRange);
  if (arrows != nullptr) return CallAfter(launchDelay, &ArmedEntity::NewArrow);
  Play(atkEffect);
  target->GetHit(atkValue);
}

bool ArmedEntity::BeginsSkill() {
  // The upper bound is left out, so 5 to 9 of 0 to 9 refuse: half the attacks on average, in no
  // fixed turn.
  if (!SkillPoint || Random::Shared().Int(0, 10) > 4) return false;
  if (heroAnim) heroAnim->PlayConjureAnim();
  return true;
}

void ArmedEntity::SkillAttack(const Ref<ParticleEffect>& effect) {
  if (skillArrows != nullptr) return CallAfter(skillDelaySpeed, &ArmedEntity::NewSkill);
  Play(effect);
  target->GetHit(atkValue);
}

ArrowsCtrl& ArmedEntity::Aim(const Template& projectile, const Ref<Node>& from, float speed, int splash, float size) {
  ArrowsCtrl& shot = ArrowsCtrl::Mount(PoolManager::Instance()->Get(projectile), from ? *from : GetNode(), size);
  shot.target = target;
  shot.value = atkValue;
  shot.ballisticSpeed = speed;
  shot.DesEffect = desEffect;
  // A splash of 0 makes a shot without a blast range.
  shot.isRange = splash > 0;
  shot.rangeValue = splash;
  shot.isEnemy = entitySide == Side::Enemy;
  return shot;
}

}  // namespace ink
