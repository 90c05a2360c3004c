#pragma once

#include <array>

#include "core/singleton.h"
#include "data/enums.h"

namespace ink {

class AudioClip;

/// The attack sounds. Each is played no more often than its interval allows, so that a crowd does not stack it.
class AudioBase : public Singleton<AudioBase> {
 public:
  /// Nothing for a kind that has no sound.
  void PlayAttackSound(Enums::EntityType kind);

  void PlayManSound() { Play(0, "Sound/RiflemanAttack"); }
  void PlayRPGSound() { Play(1, "Sound/RPGAttack", 0.5F); }
  void PlayFireSound() { Play(2, "Sound/FlamethrowerAttack"); }
  void PlayCarSound() { Play(3, "Sound/T34Attack"); }
  void PlayTankSound() { Play(4, "Sound/T34Attack"); }
  void PlayGrenadierSound() { Play(5, "Sound/GrenadierAttack"); }
  void PlayLasergunSound() { Play(6, "Sound/LasergunAttack"); }
  void PlayGatlingSound() { Play(7, "Sound/GatlingAttack"); }
  void PlaySniperSound() { Play(8, "Sound/SniperAttack"); }
  void PlayJeepSound() { Play(9, "Sound/JeepAttack"); }
  void PlayROCKETCARSound() { Play(10, "Sound/BossRobotMissle"); }
  void PlayPrismTankSound() { Play(11, "Sound/PrismTankAttack"); }
  void PlayTeslaTankSound() { Play(12, "Sound/TeslaTankAttack"); }
  void PlayDualRocketSound() { Play(13, "Sound/DualRocketAttack"); }
  void PlayBoomSound() { Play(14, "Sound/explosion"); }

  static void StopGame();
  static void ContinueGame();

 private:
  struct Channel {
    const AudioClip* clip = nullptr;
    double lastPlayed = 0;  ///< game time
  };
  void Play(std::size_t channel, const char* path, float interval = 0.05F);

  std::array<Channel, 15> channels;
};

/// A sound with no limit on how often it plays.
void PlaySound(const char* path, float volume = 1);
/// Nothing for null.
void PlaySound(const AudioClip* clip);

}  // namespace ink
