/*
 * Leaves a coloured splat where a unit died and, for an enemy in the event, pays out its coins.
 * Place takes a splat from the pool, lays it flat at a random turn and hands it to InitDirt, which
 * has to reset whatever the last use left behind.
 */
#include "battle/effects/death_dirt.h"

#include "battle/audio_base.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "core/pool_manager.h"
#include "platform/base/random.h"

namespace ink {

void PopCoin(Vec3 position) {
  PlaySound("Sound/left_soldier_pop");
  Template::Load("Other/gold_coin").MakeAt(position).DestroyAfter(1);
}

void DeathDirt::Place(Vec3 position, Enums::EntitySide side, int coin) {
  Node& splat = PoolManager::Instance()->Get(Template::Load("Other/DeathDirt"));
  splat.SetPosition({position.x, 0.01F, position.z});
  splat.SetRotation(splat.Rotation() * AxisRotation(kForward, static_cast<float>(Random::Cosmetic().Int(0, 360))));
  splat.Require<DeathDirt>().InitDirt(side, coin);
}

void DeathDirt::InitDirt(Enums::EntitySide side, int coin) {
  constexpr Color kTeam = Color::Hex(0x631d37);
  constexpr Color kSwarm = Color::Hex(0x2c3032);
  constexpr Color kEnemy = Color::Hex(0x1a6620);
  FightManager& fight = FightManager::Instance();
  const bool pays = side == Enums::EntitySide::Enemy && fight.isFightEvent;

  // A reused splat still has its full size, so it is shrunk before it grows again.
  GetNode().SetLocalScale(0);
  Tween::Scale(GetNode(), 5, 0.2F).Eased(Ease::InOutQuart);
  if (spriteCount == 0) spriteCount = atlas.Count();
  spirteRender->sprite = atlas.Get(std::to_string(Random::Cosmetic().Int(0, spriteCount)));
  // Setting the colour also undoes the fade that ended the splat's last use.
  spirteRender->SetColor(side == Enums::EntitySide::team ? kTeam : pays ? kSwarm : kEnemy);
  Tween::Fade(*spirteRender, 0, 0.4F).Delay(3).Eased(Ease::Linear);
  // The fade runs from 3 to 3.4 seconds, so the splat is invisible well before it goes back.
  PoolManager::Instance()->BackToPool(GetNode(), 5);
  if (!pays) return;
  fight.CoinValue += static_cast<float>(coin);
  FightView::Instance()->UpdateCoin();
  PopCoin(Position());
}

}  // namespace ink
