/*
 * Starts a real fight through the map and start buttons, then places a walker and a bomber
 * directly, without the pop-up, and pictures what follows. The commander's card is granted and
 * chosen before the boot, so the fight begins with it.
 */
#include "look/skills.h"

#include "battle/field/soldiers_box.h"
#include "battle/units/bomber_entity.h"
#include "battle/units/summon_entity.h"
#include "core/pool_manager.h"
#include "data/save/game_data.h"
#include "driver/driver.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"

namespace ink {

void StageSkills(const std::string& folder) {
  constexpr int kCommander = 3003;
  constexpr Vec3 kDrop{-12, 0, 22};
  constexpr Vec3 kTarget{-6, 0, 36};
  Driver driver({.draws = true});
  Log::PrintToConsole(false);
  GameData::GrantCard(kCommander);
  GameData::SetHeroBattleCard(kCommander);
  driver.Boot();
  driver.Tap("mapBtn");
  driver.Tap("startBtn");
  driver.Wait(4);

  // As the targeting pop-up places them.
  Node& robot = PoolManager::Instance()->Get(Template::Load("Entity/summon_manned_1"));
  robot.SetPosition(kDrop);
  robot.SetParent(&SoldiersBox::Instance()->GetNode());
  auto& summon = robot.Require<SummonEntity>();
  // Identity and level are set before InitEntity, which sets the unit up.
  summon.id = 4001;
  summon.level = 1;
  summon.InitEntity();
  Template::Load("vxf/vfx_robotappear").MakeAt(kDrop + kUp * 0.5F).DestroyAfter(10);
  Node& plane = Template::Load("Entity/bomber_1").Make();
  // The portrait tool names these four, in order, damage, scatter, bombs and blast.
  plane.Require<BomberEntity>().Init(kTarget, {60, 9, 6, 5});
  Template::Load("vxf/vfx_bombingAiming").MakeAt(kTarget + kUp * 2.0F).DestroyAfter(10);
  // Eight pictures cover 0.35 s to 2.8 s, well within the 10 s that both effects last.
  for (int i = 0; i < 8; ++i) {
    driver.Wait(0.35F);
    driver.Shot(fmt::format("{}/skills-{}.png", folder, i));
  }
}

}  // namespace ink
