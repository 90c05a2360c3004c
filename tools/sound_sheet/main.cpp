// Renders every sound and the music from its recipe, writes each as a WAV file and a picture of its waveform and
// spectrogram, lays the short ones out on sheets, and prints its figures and the pairs of sounds that are nearest
// alike: inkfront-sound-sheet [FOLDER].
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/build_info.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/synthesiser.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/render/png.h"
#include "platform/resources/json.h"
#include "platform/resources/resources.h"
#include "sound_sheet/crowded_fight.h"
#include "sound_sheet/sound_measure.h"
#include "sound_sheet/sound_picture.h"

namespace ink {
namespace {

constexpr int kPictureWidth = 900;
constexpr int kSheetColumns = 4;
constexpr int kSheetWidth = 480;
/// Sounds to a sheet, few enough to be read at a glance.
constexpr std::size_t kSheetPage = 16;
constexpr int kPairsShown = 12;

/// 16-bit mono PCM.
void SaveWav(std::span<const float> samples, const std::string& file) {
  // Writes the 44-byte header field by field and then the samples, so the result does not depend
  // on the byte order of the machine.
  std::ofstream out(file, std::ios::binary);
  // Puts the lowest byte first, as WAV wants: 258 in two bytes goes out as 2, then 1.
  const auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out << "RIFF";
  // The size counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
  // of the data chunk's head, then the samples. 1000 samples give 2000 data bytes and 2036 here.
  put(36 + dataBytes, 4);
  out << "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // channels
  put(kSampleRate, 4);
  // Bytes per second, then bytes per sample frame, then bits per sample; all three must change
  // together if the format does.
  put(kSampleRate * 2, 4);
  put(2, 2);
  put(16, 2);
  out << "data";
  put(dataBytes, 4);
  constexpr float kLargest = 32767;
  for (const float sample : samples) {
    // Clamping first keeps loud samples from wrapping round to the opposite sign. Going through
    // the signed type keeps the two's complement bits, so -1.0 becomes -32767 and is written as
    // 0x8001.
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.F, 1.F) * kLargest))),
        2);
  }
}

struct Heard {
  std::string path;
  std::vector<float> samples;
  SoundPrint print;
};

void SaveSound(std::string_view name, std::span<const float> samples, const std::string& folder) {
  // Slashes become underscores to keep the name a single file in the folder. The root stays in it,
  // so "Sound/explosion" and "Audio/explosion" do not overwrite each other.
  std::string file(name);
  std::ranges::replace(file, '/', '_');
  SaveWav(samples, fmt::format("{}/{}.wav", folder, file));
  SavePng(PictureOf(name, samples, kPictureWidth), fmt::format("{}/{}.png", folder, file));
}

/// Prints the figures of the crowded fight, and saves it as a sound of its own.
void HearTheCrowd(const std::string& folder) {
  const std::vector<float> heard = HearCrowdedFight();
  // Made only after HearCrowdedFight has returned and its Driver is gone, and ended with this
  // function, before Run makes an engine of its own.
  const Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  const SoundFigures figures = Measure(heard, false);
  fmt::print("\nthe crowded fight: {:.1f} s, peak {:.3f}, rms {:.3f}, {} clipped\n", figures.seconds, figures.peak,
             figures.rms, figures.clipped);
  SaveSound("crowded-fight", heard, folder);
}

int Run(const std::string& folder) {
  Log::PrintToConsole(false);
  std::filesystem::create_directories(folder);
  HearTheCrowd(folder);
  const Engine engine{{.assetFolder = DefaultAssetFolder(), .seed = 1}};
  std::vector<Heard> sounds;
  std::vector<Pixels> small;
  fmt::print("{:<32} {:>7} {:>6} {:>6} {:>7} {:>6} {:>6} {:>6} {:>8}\n", "sound", "seconds", "peak", "rms", "clipped",
             "click<", "click>", "seam", "seam dB");
  for (const char* root : {"Sound", "Audio"}) {
    for (const std::string& path : Resources::List(root, ".json")) {
      const std::span<const float> samples = AudioClip::Load(path).Samples();
      const bool loop = Json::Load(path)["loop"].Or(false);
      // A recipe that does not mention "loop" counts as a sound that plays once.
      const SoundFigures figures = Measure(samples, loop);
      // The last columns depend on the kind: a loop shows its seam and leaves the end click blank,
      // since its end runs into its start, and a single sound does the reverse.
      fmt::print("{:<32} {:7.2f} {:6.3f} {:6.3f} {:7} {:6.2f} {:>6} {:>6} {:>8}\n", path, figures.seconds, figures.peak,
                 figures.rms, figures.clipped, figures.clickStart, loop ? "" : fmt::format("{:.2f}", figures.clickEnd),
                 loop ? fmt::format("{:.2f}", figures.seam) : "", loop ? fmt::format("{:.1f}", figures.seamLevel) : "");
      SaveSound(path, samples, folder);
      // Loops are left off the sheets but still get their own files and take part in the
      // comparison.
      if (!loop) small.push_back(PictureOf(path, samples, kSheetWidth));
      sounds.push_back({path, {samples.begin(), samples.end()}, SoundPrint::Of(samples)});
    }
  }
  for (std::size_t first = 0, page = 1; first < small.size(); first += kSheetPage, ++page) {
    // The last page takes what is left: 35 pictures make pages of 16, 16 and 3.
    const std::span<const Pixels> pictures(small.begin() + static_cast<std::ptrdiff_t>(first),
                                           std::min(small.size(), first + kSheetPage) - first);
    SavePng(SheetOf(pictures, kSheetColumns), fmt::format("{}/sheet-{}.png", folder, page));
  }

  // `a` and `b` are indices into `sounds`, which must not be reordered once pairs exist.
  struct Pair {
    float distance;
    std::size_t a;
    std::size_t b;
  };
  std::vector<Pair> pairs;
  for (std::size_t a = 0; a < sounds.size(); ++a) {
    // Starting past `a` takes each pair once and no sound with itself, which is enough because the
    // distance is the same both ways. 40 sounds make 780 pairs.
    for (std::size_t b = a + 1; b < sounds.size(); ++b) {
      pairs.push_back({sounds[a].print.Distance(sounds[b].print), a, b});
    }
  }
  std::ranges::sort(pairs, {}, &Pair::distance);
  fmt::print("\nnearest alike (mean gap in dB):\n");
  // `first` must not ask for more than the span holds, hence the smaller of the two counts.
  for (const Pair& pair : std::span(pairs).first(std::min<std::size_t>(kPairsShown, pairs.size()))) {
    fmt::print("  {:6.2f}  {}  {}\n", pair.distance, sounds[pair.a].path, sounds[pair.b].path);
  }
  fmt::print("\nThe sounds are in {}/\n", folder);
  return 0;
}

}  // namespace
}  // namespace ink

int main(int argc, char** argv) { return ink::Run(argc > 1 ? argv[1] : "build/sounds"); }
