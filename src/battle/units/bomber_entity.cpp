/*
 * Flies one pass over an aim point and drops a single volley near it. Init must come first, as it
 * sets the pass, the bombs' numbers and the flag that allows a release. OnFrame then moves the
 * aircraft and clears that flag as it nears the point.
 */
#include "battle/units/bomber_entity.h"

#include "battle/audio_base.h"
#include "battle/effects/arrows_ctrl.h"
#include "battle/fight_manager.h"
#include "core/pool_manager.h"
#include "platform/base/random.h"

namespace ink {

void BomberEntity::Init(Vec3 point, const std::vector<int>& param) {
  dir = point;
  if (dir.z == 0) dir.z = AirPass::kLeastZ;
  atkValueBase = static_cast<float>(param.at(0));
  atkValueRange = static_cast<float>(param.at(1));
  count = param.at(2);
  atkRange = param.at(3);
  pass = AirPass::Over(dir);
  pass.Begin(GetNode());
  isAtt = true;
  fightSerial = FightManager::Instance().Serial();
  PlaySound("Sound/FighterFly");
}

void BomberEntity::OnFrame() {
  constexpr float kReleaseWithin = 2000;  // a squared distance
  if (pass.Fly(GetNode(), 0.3F)) GetNode().DestroyAfter(2);
  // Height counts too: for an aim point at y 0, flying at 30 uses 900 of the 2000 and leaves about
  // 33 units along the ground.
  if (!isAtt || SquaredDistance(Position(), dir) >= kReleaseWithin) return;
  isAtt = false;
  // A fight with another serial gets no bombs.
  if (fightSerial == FightManager::Instance().Serial()) ReleaseBombs();
}

void BomberEntity::ReleaseBombs() {
  const auto scatter = [this] { return Random::Shared().Float(-atkValueRange, atkValueRange); };
  PlaySound("Sound/CommanderSkillB52Attack");
  for (int i = 0; i < count; ++i) {
    ArrowsCtrl& bomb = ArrowsCtrl::Mount(PoolManager::Instance()->Get(*arrows), atkPoint ? *atkPoint : GetNode());
    bomb.targetPos = dir + Vec3{scatter(), 0, scatter()};
    bomb.value = atkValueBase;
    bomb.ballisticSpeed = 0.2F;
    bomb.isRange = true;
    bomb.rangeValue = atkRange;
    bomb.DesEffect = desEffect;
    bomb.Init();
  }
}

}  // namespace ink
