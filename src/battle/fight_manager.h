#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/levels/enemy_models.h"
#include "platform/scene/node.h"

namespace ink {

/// The state of the fight, which it prepares and ends. A fight is a normal level, the event or a bonus boss.
class FightManager : public Singleton<FightManager> {
 public:
  /// Seconds between two survivors' refunds.
  static constexpr float kRefundInterval = 0.02F;

  std::vector<const WaveVO*> waveList;
  int waveCount = 0;  ///< waves spawned so far
  int waveMaxCount = 0;
  int waveShowCount = 0;  ///< waves that the player has yet to see
  bool isFightStart = false;
  bool isPau = false;
  float CoinValue = 0;
  float coinCountTime = 0;  ///< seconds that the refunds take
  bool isFightEvent = false;
  bool isFightBouns = false;
  bool isRevive = false;       ///< the one revive has been offered
  bool isIronCurtain = false;  ///< the dome is up
  bool isBouns = false;        ///< the bonus boss has been spawned
  /// The bonus level that was offered. Past the last level, looking it up again would draw another.
  int bonusLevelId = -1;
  std::vector<Ref<Node>> bornPoint;
  Ref<Node> metPoint;

  void InitFightLevel(int level);
  void InitFightEvent(int level);
  void InitFightBonus(int bonusLevel);
  void EndFight(bool isVoc);

  bool IsNormalFight() const { return !isFightEvent && !isFightBouns; }
  /// Changes when a fight is prepared and when it ends. Whatever is timed notes it, so as not to act on another fight.
  int Serial() const { return serial; }

 private:
  void Prepare(std::vector<const WaveVO*> waves);
  void SetWaveTotal(int total) { waveMaxCount = waveShowCount = total; }

  int serial = 0;
};

/// The two endings, once the fight is over.
void ShowVictory();
void ShowDefeat();

}  // namespace ink
