/*
 * Loads a paid unit's stats from its card level and takes it off the field when the fight ends.
 * Disappear lets it go at once unless this end of the fight pays. Otherwise it waits its turn,
 * then ShowCoin adds the refund, sends a coin to the purse and lets the unit leave.
 */
#include "battle/units/drawn_entity.h"

#include "battle/effects/death_dirt.h"
#include "battle/fight_manager.h"
#include "battle/fight_view.h"
#include "core/audio/audio_manager.h"
#include "data/cards/card_model.h"
#include "data/global_model.h"
#include "data/levels/level_models.h"
#include "data/save/game_data.h"
#include "platform/scene/rect.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace ink {

void DrawnEntity::InitEntity() {
  FriendlyEntity::InitEntity();
  troop = &Row(TroopCardUpgradeModel::Instance().GetTroopCardUpgradeByIdLevel(id, GameData::GetCardLevel(id)));
  InitFromRow(*troop);
  SetDamageFactors(Row(CardModel::Instance().GetCardById(id)));
}

bool DrawnEntity::Refunds() const { return FightManager::Instance().IsNormalFight(); }

void DrawnEntity::Disappear(bool isVoc, float t) {
  // Later calls do nothing, so no unit pays twice.
  if (std::exchange(isD, true)) return;
  if (!isVoc || !Refunds()) return LeaveField();
  time = t * FightManager::kRefundInterval;
  CallAfter(time, &DrawnEntity::ShowCoin);
}

void DrawnEntity::ShowCoin() {
  constexpr Vec2 kPurse{80, 100};
  FightManager& fight = FightManager::Instance();
  const int levelCoin = Row(LevelsModel::Instance().GetLevelsById(GameData::CurrentLevel())).Coin;
  // 5 ink, a global value of 2 and a level coin of 3 add 30.
  fight.CoinValue +=
      troop->InkConsume * GloBalModel::Value(Enums::GlobalNum::BonusPerInk) * static_cast<float>(levelCoin);
  PopCoin(Position());

  Node& coin = Make("Effect/gold", Scene::Instance().Find("/Canvas/FlyCoinCanvas"));
  coin.GetRect().SetAnchoredPosition(FightView::Instance()->CanvasPoint(Position()));
  // Every survivor's coin sets off at the same moment, a second after the last refund.
  const Tween flight =
      Tween::AnchoredMove(coin, kPurse, 0.5F).Delay(fight.coinCountTime + 1 - time).Eased(Ease::InCubic);
  // The callback hangs on the coin and copies coinLinger, because the unit has left before the
  // coin lands.
  Tween::Sequence(coin, {flight, Tween::Wait(coin, 0.1F)}).Then({&coin, [&coin, linger = coinLinger] {
                                                                   AudioManager::Instance().PlayMusic(
                                                                       "Sound/CoinCollect_01");
                                                                   linger > 0 ? coin.DestroyAfter(linger)
                                                                              : coin.Destroy();
                                                                 }});
  LeaveField();
}

}  // namespace ink
