#include "core/audio/zo_audio_manager.h"

#include "support/engine_test.h"

namespace ink {
namespace {

class ZOAudioManagerTest : public EngineTest {
 protected:
  ZOAudioManagerTest() {
    audio.audioPath = "Sound/";
    audio.InitialPoolSize = 1;
    Frames(1);
  }

  ZOAudioManager& audio = Node::Create("audio").Add<ZOAudioManager>();
};

TEST_F(ZOAudioManagerTest, OnlyStoppingEverythingFreesTheMusicSlot) {
  EXPECT_EQ(audio.PlayMusic("Nothing", {}), nullptr);
  const AudioSource* first = audio.PlayMusic("Button", {});
  ASSERT_NE(first, nullptr);
  Wait(1);
  EXPECT_EQ(audio.PlayMusic("Button", {}), nullptr);
  bool stopped = false;
  audio.StopAllAudio({&audio, [&stopped] { stopped = true; }});
  EXPECT_TRUE(stopped);
  EXPECT_EQ(audio.PlayMusic("Button", {}), first);
}

TEST_F(ZOAudioManagerTest, PausingHoldsPooledSourcesAndMissesThoseMadeBeyondThePool) {
  const AudioSource& pooled = *audio.PlayAudioClip("Button", {.isLoop = true});
  const AudioSource& extra = *audio.PlayAudioClip("Button", {.isLoop = true});
  audio.PauseAllAudio();
  Wait(2);
  EXPECT_FALSE(pooled.IsPlaying());
  EXPECT_TRUE(extra.IsPlaying());
  audio.ResumeAllAudio();
  EXPECT_TRUE(pooled.IsPlaying());
}

}  // namespace
}  // namespace ink
