#include "core/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace ink {
namespace {

class AudioManagerTest : public EngineTest {
 protected:
  static constexpr const char* kClick = "Sound/Button";

  /// The loudest sample that the mixer puts out once the sounds asked for have started.
  float Heard() {
    Frames(2);
    float peak = 0;
    for (const float sample : Mixer::Instance().ReadLoopback(0.5F)) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  AudioManager& audio = AudioManager::Instance();
};

TEST_F(AudioManagerTest, AnEffectReachesTheMixerUnlessSoundIsOffAndACrowdDoesNotClip) {
  Mixer::Instance().OpenLoopback();
  audio.SetVolume(0);
  audio.PlaySoundEffect(kClick);
  EXPECT_EQ(audio.GetNode().ChildCount(), 0);
  EXPECT_LT(Heard(), 0.001F);

  audio.SetVolume(1);
  for (int i = 0; i < 40; ++i) audio.PlaySoundEffect(kClick);
  EXPECT_THAT(Heard(), testing::AllOf(testing::Gt(0.2F), testing::Lt(0.9F)));
}

TEST_F(AudioManagerTest, FinishedEffectsLeaveTheirChildrenForTheNext) {
  for (int round = 0; round < 2; ++round) {
    audio.PlaySoundEffect(kClick);
    audio.PlaySoundEffect(kClick);
    Wait(1);
    ASSERT_EQ(audio.GetNode().ChildCount(), 2);
    EXPECT_EQ(audio.GetNode().Child(1).Name(), "0");
  }
  audio.PlaySoundEffect("Sound/Nothing");
  EXPECT_THAT(logLines, testing::Contains("Sound not found: Sound/Nothing"));
}

TEST_F(AudioManagerTest, APathHasOneTrackAtATime) {
  const auto first = audio.PlayMusic(kClick);
  ASSERT_TRUE(first);
  EXPECT_EQ(audio.PlayMusic(kClick), first);
  Wait(1);
  EXPECT_EQ(audio.GetMusicByGUID(*first), nullptr);
  EXPECT_NE(audio.PlayMusic(kClick), first);
}

TEST_F(AudioManagerTest, TheMarchRestartsAfterAFadeOnlyWhenATrackIsGiven) {
  audio.PlayBgMusic(kClick, true, true);
  const AudioSource& music = audio.BgmAudioSource();
  audio.StopBgMusic();
  Wait(1);
  EXPECT_EQ(audio.BgMusicVolume(), 0);
  audio.PlayBgMusic(static_cast<const AudioClip*>(nullptr));
  EXPECT_EQ(audio.BgMusicVolume(), 0);
  audio.PlayBgMusic("Sound/Nothing");
  EXPECT_EQ(audio.BgMusicVolume(), 1);
  EXPECT_FALSE(music.IsPlaying());
  audio.PlayBgMusic(kClick, true, true);
  EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace ink
