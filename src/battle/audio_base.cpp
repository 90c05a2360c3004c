/*
 * Plays sounds through the audio manager and rations the attack sounds. An attack's kind picks a
 * method from a table, and that method calls Play with its own channel, so kinds that share a
 * method share its limit too. Pausing works through the time scale.
 */
#include "battle/audio_base.h"

#include "core/audio/audio_manager.h"
#include "platform/scene/time.h"

namespace ink {

void PlaySound(const char* path, float volume) { AudioManager::Instance().PlaySoundEffect(path, volume); }

void PlaySound(const AudioClip* clip) { AudioManager::Instance().PlaySoundEffect(clip); }

void AudioBase::Play(std::size_t channel, const char* path, float interval) {
  auto& [clip, lastPlayed] = channels.at(channel);
  // A call that comes too soon is dropped, not queued: at the default 0.05, one that follows 0.03
  // seconds after the last makes no sound.
  if (Time::Now() - lastPlayed <= interval) return;
  // The clip is kept after the first lookup and the path then ignored, so a channel has to stay
  // with one path.
  if (clip == nullptr) clip = AudioClip::Find(path);
  PlaySound(clip);
  lastPlayed = Time::Now();
}

void AudioBase::PlayAttackSound(Enums::EntityType kind) {
  using enum Enums::EntityType;
  constexpr std::pair<Enums::EntityType, void (AudioBase::*)()> kSounds[] = {
      {Pistol, &AudioBase::PlayManSound},
      {SHIELD, &AudioBase::PlayManSound},
      {Rpg, &AudioBase::PlayRPGSound},
      {Fire, &AudioBase::PlayFireSound},
      {Rocket, &AudioBase::PlayCarSound},
      {Tank, &AudioBase::PlayTankSound},
      {GRENADIER, &AudioBase::PlayGrenadierSound},
      {TESLAGUN, &AudioBase::PlayLasergunSound},
      {GATLING, &AudioBase::PlayGatlingSound},
      {SNIPER, &AudioBase::PlaySniperSound},
      {Jeep, &AudioBase::PlayJeepSound},
      {ROCKETCAR, &AudioBase::PlayROCKETCARSound},
      {PrismTank, &AudioBase::PlayPrismTankSound},
      {TeslaTank, &AudioBase::PlayTeslaTankSound},
      {DualRocket, &AudioBase::PlayDualRocketSound},
  };
  for (const auto& [owner, play] : kSounds) {
    if (owner == kind) (this->*play)();
  }
}

void AudioBase::StopGame() { Time::SetScale(0); }

void AudioBase::ContinueGame() { Time::SetScale(1); }

}  // namespace ink
