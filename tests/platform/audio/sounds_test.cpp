/*
 * Checks the game's sounds as data and as heard through the mixer. The source code is searched for
 * sound paths, which must all be found, and each sound file is then measured for level, clipping
 * and clicks and compared with the others. The looping music is also played past its loop point,
 * and the last test tries the measures themselves on plain tones.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synthesiser.h"
#include "platform/base/math.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"
#include "sound_sheet/sound_measure.h"
#include "support/engine_test.h"

namespace ink {
namespace {

using SoundsTest = EngineTest;

/// Two sounds closer than this, in the mean decibels of SoundPrint, are heard as one.
constexpr float kLeastDifference = 4;
/// A step out of or into silence this many times the sound's typical step is heard as a click.
constexpr float kClick = 3;

std::vector<std::string> AllSounds() {
  std::vector<std::string> paths = Resources::List("Sound", ".json");
  std::ranges::copy(Resources::List("Audio", ".json"), std::back_inserter(paths));
  return paths;
}

/// Every sound that the game's code names by its path.
std::set<std::string> NamedSounds() {
  const std::filesystem::path code = std::filesystem::path(Resources::Folder()).parent_path() / "src";
  EXPECT_TRUE(std::filesystem::is_directory(code)) << code;
  const auto pathLetter = [](char each) {
    return std::isalnum(static_cast<unsigned char>(each)) != 0 || each == '_' || each == '/';
  };
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(code)) {
    if (!entry.is_regular_file()) continue;
    // A new stream for each file, because streaming in an empty one sets the fail bit, which would
    // block the files after it.
    std::stringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    const std::string source = text.str();
    // Every quoted "Sound/..." or "Audio/..." made of letters, digits, underscores and slashes.
    for (std::size_t quote = source.find('"'); quote != std::string::npos; quote = source.find('"', quote + 1)) {
      const std::string_view rest = std::string_view(source).substr(quote + 1);
      if (!rest.starts_with("Sound/") && !rest.starts_with("Audio/")) continue;
      const std::size_t end = std::ranges::find_if_not(rest, pathLetter) - rest.begin();
      // Both prefixes are 6 characters long, so a bare "Sound/" is skipped while "Sound/BGM",
      // which ends at 9, is taken. A path with any other character before its closing quote is
      // skipped too.
      if (end < rest.size() && rest[end] == '"' && end > 6) named.emplace(rest.substr(0, end));
    }
  }
  return named;
}

TEST_F(SoundsTest, EverySoundThatTheGameNamesIsThere) {
  const std::set<std::string> named = NamedSounds();
  // Guards against a search that finds nothing, which would let the loop below pass without a
  // check.
  EXPECT_GT(named.size(), 40U);
  for (const std::string& path : named) EXPECT_NE(AudioClip::Find(path), nullptr) << path;
}

TEST_F(SoundsTest, EverySoundIsAudibleAndNeitherClipsNorClicksAndTheMusicLoopsWithoutASeam) {
  for (const std::string& path : AllSounds()) {
    SCOPED_TRACE(path);
    const bool loop = Json::Load(path)["loop"].Or(false);
    const SoundFigures figures = Measure(AudioClip::Load(path).Samples(), loop);
    EXPECT_GT(figures.peak, 0.05F);
    EXPECT_EQ(figures.clipped, 0);
    EXPECT_LT(figures.clickStart, kClick);
    // The end of a loop runs into its own start, so the step across the seam is judged there
    // instead of a step into silence.
    if (loop) {
      EXPECT_GE(figures.seconds, 30) << "music is a tune of half a minute or more";
      EXPECT_LT(figures.seam, kClick);
      EXPECT_GT(figures.seamLevel, -10) << "a gap at the loop point";
    } else {
      EXPECT_LT(figures.clickEnd, kClick);
    }
  }
}

TEST_F(SoundsTest, NoTwoSoundsAreNearlyAlike) {
  std::vector<std::pair<std::string, SoundPrint>> prints;
  for (const std::string& path : AllSounds())
    prints.emplace_back(path, SoundPrint::Of(AudioClip::Load(path).Samples()));
  for (std::size_t a = 0; a < prints.size(); ++a) {
    // Starting at a + 1 takes each pair once and keeps a sound from being compared with itself:
    // four sounds make six pairs.
    for (std::size_t b = a + 1; b < prints.size(); ++b) {
      EXPECT_GT(prints[a].second.Distance(prints[b].second), kLeastDifference)
          << prints[a].first << " and " << prints[b].first;
    }
  }
}

/// The largest step between neighbouring samples.
float SteepestStep(std::span<const float> samples) {
  float steepest = 0;
  // Starts at 1 because each step looks back one sample; with fewer than two samples the result is
  // 0.
  for (std::size_t i = 1; i < samples.size(); ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
  return steepest;
}

TEST_F(SoundsTest, TheMusicGoesRoundThroughTheMixerWithNoClickAndNoGap) {
  constexpr float kAround = 0.05F;  // seconds on either side of the loop point
  Mixer::Instance().OpenLoopback();
  for (const char* path : {"Sound/BGM", "Audio/bgm"}) {
    SCOPED_TRACE(path);
    const AudioClip& music = AudioClip::Load(path);
    const Mixer::VoiceId voice = Mixer::Instance().Play(music, {.looping = true});
    // Reads one second more than the tune lasts, so that its second round is heard too.
    const std::vector<float> heard = Mixer::Instance().ReadLoopback(music.Length() + 1);
    Mixer::Instance().Stop(voice);
    const std::size_t round = music.Samples().size();
    const auto side = static_cast<std::size_t>(kAround * kSampleRate);
    // The window is centred on the first sample of the second round. With 40000 samples a second,
    // for example, it would hold 2000 on either side.
    const std::span<const float> seam = std::span(heard).subspan(round - side, 2 * side);
    // The music sets its own limit: the seam may be no steeper than the steepest step heard before
    // it.
    EXPECT_LE(SteepestStep(seam), SteepestStep(std::span(heard).first(round - side)));
    EXPECT_GT(Measure(seam.last(side), false).rms, Measure(heard, false).rms / 3) << "a gap after the loop point";
  }
}

std::vector<float> Tone(float hertz, float level, std::size_t count = kSampleRate / 2) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i)
    samples[i] = level * std::sin(2 * kPi * hertz * static_cast<float>(i) / kSampleRate);
  return samples;
}

TEST_F(SoundsTest, TheMeasuresHearClicksSeamsClippingAndLikeness) {
  // Half a second of 440 Hz is whole cycles, and so loops cleanly; one cut off at full swing clicks.
  const std::vector<float> tone = Tone(440, 0.5F);
  const std::vector<float> cut = Tone(440, 0.5F, 1025);
  EXPECT_LT(Measure(tone, true).seam, kClick);
  EXPECT_GT(Measure(cut, true).seam, kClick);
  EXPECT_GT(Measure(cut, false).clickEnd, kClick);
  EXPECT_EQ(Measure(tone, false).clipped, 0);
  // About 27 per cent of a sine of level 1.1 lies beyond 1, which at 44100 samples a second would
  // be some 6000 of 22050.
  EXPECT_GT(Measure(Tone(440, 1.1F), false).clipped, 1000);

  // The same pitch at another loudness must count as alike, and a tone an octave higher as
  // different.
  EXPECT_LT(SoundPrint::Of(tone).Distance(SoundPrint::Of(Tone(440, 0.8F))), 1);
  EXPECT_GT(SoundPrint::Of(tone).Distance(SoundPrint::Of(Tone(880, 0.5F))), kLeastDifference);
}

}  // namespace
}  // namespace ink
