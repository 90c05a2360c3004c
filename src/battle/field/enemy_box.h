#pragma once

#include "data/levels/enemy_models.h"
#include "platform/scene/component.h"

namespace ink {

/// The wave spawner, and the parent of every enemy. The fight is won when the last wave is out and it has no child.
class EnemyBox : public Component {
 public:
  void InitBox();
  /// Spawns a group of monster `id` in formation `type`, at `size` times its own scale.
  void EnemyBron(int count, int type, int id, float size);
  /// A file, a rank, two ranks, two files, and a drop from the sky.
  void Formation_1(int count, Vec3 startPoint, int id, float size);
  void Formation_2(int count, Vec3 startPoint, int id, float size);
  void Formation_3(int count, Vec3 startPoint, int id, float size);
  void Formation_4(int count, Vec3 startPoint, int id, float size);
  void Formation_5(int count, Vec3 startPoint, int id, float size);
  void Formation_Bonus(const MonsterVO& monsterVO);

  void OnFrame() override;

 private:
  void NormalFight();
  void EventFight();
  void EventBron();
  void BonusBron();
  void ShowVoc();
  static bool IsShowNuke();
  static Vec3 StartPoint();
  /// Ends the fight if it is won. False while waves are still to come.
  bool AreAllWavesOut();
  void Spawn(int count, Vec3 startPoint, int id, float size, IVec2 (*placeOf)(int index));

  float allTimel = 0;      ///< seconds that the fight has run
  bool isShowBoss = true;  ///< the boss banner has yet to be shown
  bool isBron = true;      ///< false between two waves of the event
};

}  // namespace ink
